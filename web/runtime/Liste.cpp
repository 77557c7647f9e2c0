// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/runtime/Liste.h"

#include "web/runtime/Document.h"

#include <emscripten/val.h>

using emscripten::val;

void EcrireListe(const std::string& id, std::string_view nom, bool focalisable, Balises& html) {
    html.Ouvrir("input", id + "_Champ")
        .Attribut("type", "text")
        .Attribut("role", "combobox")
        .Attribut("aria-label", nom)
        .Attribut("aria-expanded", "false")
        .Attribut("aria-controls", id + "_Elements")
        .Attribut("aria-autocomplete", "none")
        .Attribut("autocomplete", "off")
        .Attribut("spellcheck", "false")
        .Attribut("tabindex", focalisable ? "0" : "-1");
    html.Ouvrir("button", id + "_Ouvrir")
        .Attribut("type", "button")
        .Attribut("tabindex", "-1")
        .Attribut("aria-hidden", "true")
        .Texte("\u25BE")
        .Fermer("button");
    html.Ouvrir("ul", id + "_Elements").Attribut("role", "listbox").Attribut("hidden", "");
    html.Fermer("ul");
}

void AjouterElement(std::string_view id, std::string_view texte) {
    val elements = Trouver(std::string(id) + "_Elements");
    const int rang = elements["children"]["length"].as<int>();
    Balises html;
    html.Ouvrir("li", std::string(id) + "_Element" + std::to_string(rang))
        .Attribut("role", "option")
        .Attribut("aria-selected", "false")
        .Texte(texte)
        .Fermer("li");
    elements.call<void>("insertAdjacentHTML", std::string("beforeend"), html.Html());
}
