// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/runtime/Lisibilite.h"

#include "forms/Contraste.h"
#include "web/runtime/Couleurs.h"
#include "web/runtime/Document.h"

#include <charconv>
#include <emscripten/val.h>
#include <string>

using emscripten::val;

std::optional<Rvb> LireRvb(std::string_view css) {
    const std::size_t ouvre = css.find('(');
    if (ouvre == std::string_view::npos)
        return std::nullopt;
    css.remove_prefix(ouvre + 1);
    std::array<int, 3> c{};
    for (int& composante : c) {
        while (!css.empty() && (css.front() == ' ' || css.front() == ','))
            css.remove_prefix(1);
        const auto [fin, erreur] = std::from_chars(css.data(), css.data() + css.size(), composante);
        if (erreur != std::errc{})
            return std::nullopt;
        css.remove_prefix(static_cast<std::size_t>(fin - css.data()));
    }
    // Une quatrième valeur : l'opacité ; transparente, la couleur est celle de dessous.
    while (!css.empty() && (css.front() == ' ' || css.front() == ','))
        css.remove_prefix(1);
    if (css.starts_with('0') && !css.starts_with("0."))
        return std::nullopt;
    return Rvb{c[0], c[1], c[2]};
}

namespace {

// Le fond visible d'un élément : le sien, ou celui du premier parent qui en a un.
Rvb FondVisible(val element) {
    val fenetre = val::global("window");
    while (!element.isNull() && !element.isUndefined()) {
        const auto fond = LireRvb(
            fenetre.call<val>("getComputedStyle", element)["backgroundColor"].as<std::string>());
        if (fond)
            return *fond;
        element = element["parentElement"];
    }
    return {255, 255, 255};
}

} // namespace

void RetoucherTexte(const Controle& ligne, std::string_view fenetre) {
    if (ligne.Texte.empty() && ligne.Sorte != Genre::Etiquette)
        return;
    const int points = ligne.Fonte ? ligne.Fonte->Points : 12;
    // Une ligne que la règle ne retouche pas même sans aucun contraste n'est pas lue sur la
    // page : chaque lecture de style y coûte un calcul de tous les styles, au démarrage.
    if (RetoucheDuTexte(ligne, 0.0, points) == Retouche::Aucune)
        return;
    val e = Trouver(Identifiant(fenetre, ligne.Nom));
    if (e.isNull())
        return;
    // D'abord la couleur de la table, puis la retouche sur ce que le thème montre.
    Style(e, "color", ligne.CouleurTexte ? EnCss(*ligne.CouleurTexte) : std::string());
    const auto texte =
        LireRvb(val::global("window").call<val>("getComputedStyle", e)["color"].as<std::string>());
    if (!texte)
        return;
    const Rvb fond = FondVisible(e);
    const Rvb lisible = TexteLisible(ligne, *texte, fond, points);
    if (lisible != *texte)
        Style(e, "color", EnCss(lisible));
}
