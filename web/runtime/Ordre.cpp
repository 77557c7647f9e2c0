// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/runtime/Ordre.h"

#include "web/runtime/Document.h"

#include <string>

using emscripten::val;

val Focalisable(std::string_view fenetre, std::string_view controle) {
    const std::string id = Identifiant(fenetre, controle);
    if (val champ = Trouver(id + "_Champ"); !champ.isNull())
        return champ;
    return Trouver(id);
}

void OrdonnerTabulation(const std::string_view* debut, const std::string_view* fin,
                        std::string_view fenetre, val& client) {
    for (const std::string_view* nom = debut; nom != fin; ++nom) {
        val controle = Trouver(Identifiant(fenetre, *nom));
        if (controle.isNull())
            continue;
        if (val nomme = controle["dataset"]["etiquette"]; !nomme.isUndefined())
            client.call<void>("appendChild", Trouver(nomme.as<std::string>()));
        client.call<void>("appendChild", controle);
        Focalisable(fenetre, *nom).set("tabIndex", 0);
    }
}

void NommerZone(const Controle* ligne, const Controle* precedente, std::string_view fenetre) {
    if (ligne->Sorte != Genre::Zone || precedente->Sorte != Genre::Etiquette)
        return;
    const std::string etiquette = Identifiant(fenetre, precedente->Nom);
    val zone = Trouver(Identifiant(fenetre, ligne->Nom));
    Attribut(zone, "aria-labelledby", etiquette);
    zone["dataset"].set("etiquette", etiquette);
}
