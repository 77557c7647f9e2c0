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

Rvb Rapprocher(Rvb fixe, Rvb fond, double requis) {
    const Rvb cible = NoirOuBlanc(fond);
    for (int pas = 1; pas <= 20; ++pas) {
        auto m = [pas](int a, int b) { return a + (b - a) * pas / 20; };
        const Rvb essai{m(fixe.Rouge, cible.Rouge), m(fixe.Vert, cible.Vert),
                        m(fixe.Bleu, cible.Bleu)};
        if (Contraste(essai, fond) >= requis)
            return essai;
    }
    return cible;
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
    const int points = ligne.Fonte ? ligne.Fonte->Points : 12;
    switch (RetoucheDuTexte(ligne, Contraste(*texte, fond), points)) {
    case Retouche::Aucune:
        break;
    case Retouche::TexteFixe:
        Style(e, "color", EnCss(Rapprocher(*texte, fond, ContrasteRequis(points))));
        break;
    case Retouche::TexteDuTheme:
        Style(e, "color", EnCss(NoirOuBlanc(fond)));
        break;
    }
}
