// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Contraste.h"

#include <algorithm>
#include <cmath>

namespace {

double Lineaire(double composante) {
    return composante <= 0.04045 ? composante / 12.92 : std::pow((composante + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Lineaire(c.redF()) + 0.7152 * Lineaire(c.greenF()) +
           0.0722 * Lineaire(c.blueF());
}

} // namespace

double Contraste(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double ContrasteRequis(int points) {
    return points >= 18 ? 3.0 : 4.5;
}

QColor LisibleSur(const QColor& texte, const QColor& fond, double requis) {
    if (Contraste(texte, fond) >= requis)
        return texte;
    const QColor hsl = texte.toHsl();
    const int teinte = hsl.hslHue(), saturation = hsl.hslSaturation(), clarte = hsl.lightness();
    // Pas à pas, d'un côté puis de l'autre : la première clarté qui se lit est la plus proche.
    for (int ecart = 1; ecart <= 255; ++ecart)
        for (int l : {clarte - ecart, clarte + ecart}) {
            if (l < 0 || l > 255)
                continue;
            const QColor essai = QColor::fromHsl(teinte, saturation, l, texte.alpha());
            if (Contraste(essai, fond) >= requis)
                return essai.toRgb();
        }
    return NoirOuBlanc(fond);
}

QColor NoirOuBlanc(const QColor& fond) {
    return Contraste(Qt::black, fond) >= Contraste(Qt::white, fond) ? QColor(Qt::black)
                                                                    : QColor(Qt::white);
}
