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
