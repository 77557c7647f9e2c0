// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/runtime/Liste.h"

#include "web/runtime/Document.h"

using emscripten::val;

val CreerListe(const std::string& id) {
    val boite = Creer("div", id);
    boite["classList"].call<void>("add", std::string("liste"));
    val champ = Creer("input", id + "_Champ");
    champ.set("type", std::string("text"));
    Attribut(champ, "role", "combobox");
    Attribut(champ, "aria-expanded", "false");
    Attribut(champ, "aria-controls", id + "_Elements");
    Attribut(champ, "aria-autocomplete", "none");
    Attribut(champ, "autocomplete", "off");
    Attribut(champ, "spellcheck", "false");
    boite.call<void>("appendChild", champ);
    val bouton = Creer("button", id + "_Ouvrir");
    bouton.set("type", std::string("button"));
    bouton.set("tabIndex", -1);
    Attribut(bouton, "aria-hidden", "true");
    bouton.set("textContent", std::string("\u25BE"));
    boite.call<void>("appendChild", bouton);
    val elements = Creer("ul", id + "_Elements");
    Attribut(elements, "role", "listbox");
    elements.set("hidden", true);
    boite.call<void>("appendChild", elements);
    return boite;
}

void AjouterElement(std::string_view id, std::string_view texte) {
    val elements = Trouver(std::string(id) + "_Elements");
    const int rang = elements["children"]["length"].as<int>();
    val element = Creer("li", std::string(id) + "_Element" + std::to_string(rang));
    Attribut(element, "role", "option");
    Attribut(element, "aria-selected", "false");
    element.set("textContent", std::string(texte));
    elements.call<void>("appendChild", element);
}
