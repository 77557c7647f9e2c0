// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Contraste.h"

#include <algorithm>
#include <cmath>

namespace {

double Lineaire(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const Composantes& c) {
    return 0.2126 * Lineaire(c.Rouge) + 0.7152 * Lineaire(c.Vert) + 0.0722 * Lineaire(c.Bleu);
}

// Teinte (en tours), saturation et clarté, de 0 à 1.
struct Tsl {
    double Teinte, Saturation, Clarte;
};

Tsl EnTsl(Rvb c) {
    const double r = c.Rouge / 255.0, v = c.Vert / 255.0, b = c.Bleu / 255.0;
    const double haut = std::max({r, v, b}), bas = std::min({r, v, b});
    const double clarte = (haut + bas) / 2, ecart = haut - bas;
    if (ecart == 0)
        return {0, 0, clarte};
    const double saturation = clarte > 0.5 ? ecart / (2 - haut - bas) : ecart / (haut + bas);
    double teinte = 0;
    if (haut == r)
        teinte = (v - b) / ecart + (v < b ? 6 : 0);
    else if (haut == v)
        teinte = (b - r) / ecart + 2;
    else
        teinte = (r - v) / ecart + 4;
    return {teinte / 6, saturation, clarte};
}

double Composante(double p, double q, double t) {
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

// Une clarté en octets et une teinte de composantes entières tombent souvent sur un demi-octet
// exact, que les arrondis du calcul mettent d'un côté ou de l'autre : un rouge et un vert égaux
// sortiraient inégaux. La vraie valeur d'un octet est une fraction de dénominateur 510 au plus,
// sur un demi ou à 1/1020 au moins : un milliardième remet les demis au-dessus, comme lround.
constexpr double AuDessusDuDemi = 1e-9;

Rvb DeTsl(const Tsl& c) {
    const auto octet = [](double x) {
        return int(std::lround(std::clamp(x, 0.0, 1.0) * 255 + AuDessusDuDemi));
    };
    if (c.Saturation == 0)
        return {octet(c.Clarte), octet(c.Clarte), octet(c.Clarte)};
    const double q = c.Clarte < 0.5 ? c.Clarte * (1 + c.Saturation)
                                    : c.Clarte + c.Saturation - c.Clarte * c.Saturation;
    const double p = 2 * c.Clarte - q;
    return {octet(Composante(p, q, c.Teinte + 1.0 / 3)), octet(Composante(p, q, c.Teinte)),
            octet(Composante(p, q, c.Teinte - 1.0 / 3))};
}

} // namespace

double Contraste(Rvb a, Rvb b) {
    return Contraste(Composantes{a.Rouge / 255.0, a.Vert / 255.0, a.Bleu / 255.0},
                     Composantes{b.Rouge / 255.0, b.Vert / 255.0, b.Bleu / 255.0});
}

double Contraste(const Composantes& a, const Composantes& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double ContrasteRequis(int points) {
    return points >= 18 ? 3.0 : 4.5;
}

Retouche RetoucheDuTexte(const Controle& ligne, double contraste, int points) {
    const bool texteFixe = ligne.CouleurTexte && !CouleurSysteme(*ligne.CouleurTexte);
    const bool fondFixe = ligne.CouleurFond && !CouleurSysteme(*ligne.CouleurFond);
    if (texteFixe == fondFixe || contraste >= ContrasteRequis(points))
        return Retouche::Aucune;
    return texteFixe ? Retouche::TexteFixe : Retouche::TexteDuTheme;
}

Rvb NoirOuBlanc(Rvb fond) {
    constexpr Rvb Noir{0, 0, 0}, Blanc{255, 255, 255};
    return Contraste(Noir, fond) >= Contraste(Blanc, fond) ? Noir : Blanc;
}

Rvb LisibleSur(Rvb texte, Rvb fond, double requis) {
    if (Contraste(texte, fond) >= requis)
        return texte;
    const Tsl tsl = EnTsl(texte);
    // La clarté en demi-octets : entre deux octets (haut + bas impair), les deux voisins sont à un
    // demi-pas, et l'octet arrondi n'est pas le texte lui-même.
    const int deuxClartes = std::max({texte.Rouge, texte.Vert, texte.Bleu}) +
                            std::min({texte.Rouge, texte.Vert, texte.Bleu});
    // Pas à pas, le côté sombre d'abord : la première clarté qui se lit est la plus proche.
    for (int ecart = 0; ecart <= 510; ++ecart)
        for (int l2 : {deuxClartes - ecart, deuxClartes + ecart}) {
            if (l2 < 0 || l2 > 510 || l2 % 2 != 0)
                continue;
            const Rvb essai = DeTsl(Tsl{tsl.Teinte, tsl.Saturation, l2 / 510.0});
            if (Contraste(essai, fond) >= requis)
                return essai;
        }
    return NoirOuBlanc(fond);
}

Rvb TexteLisible(const Controle& ligne, Rvb texte, Rvb fond, int points) {
    switch (RetoucheDuTexte(ligne, Contraste(texte, fond), points)) {
    case Retouche::Aucune:
        break;
    case Retouche::TexteFixe:
        return LisibleSur(texte, fond, ContrasteRequis(points));
    case Retouche::TexteDuTheme:
        return NoirOuBlanc(fond);
    }
    return texte;
}

TraitsDeFocus CouleursDeFocus(Rvb accent, Rvb autour, Rvb face) {
    const Rvb dehors = LisibleSur(accent, autour, ContrasteViseDUnTrait);
    if (Contraste(dehors, face) >= ContrasteViseDUnTrait)
        return {dehors, dehors};
    const Rvb commun = LisibleSur(dehors, face, ContrasteViseDUnTrait);
    if (Contraste(commun, autour) >= ContrasteViseDUnTrait)
        return {commun, commun};
    return {dehors, LisibleSur(accent, face, ContrasteViseDUnTrait)};
}

bool SeVoit(Rvb trait, Rvb autour, Rvb face) {
    return Contraste(trait, autour) >= ContrasteDUnTrait &&
           Contraste(trait, face) >= ContrasteDUnTrait;
}
