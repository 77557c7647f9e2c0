// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/Lisibilite.h"

#include "forms/Contraste.h"

double Contraste(const QColor& a, const QColor& b) {
    return Contraste(Composantes{a.redF(), a.greenF(), a.blueF()},
                     Composantes{b.redF(), b.greenF(), b.blueF()});
}

QColor NoirOuBlanc(const QColor& fond) {
    return Contraste(QColor(Qt::black), fond) >= Contraste(QColor(Qt::white), fond)
               ? QColor(Qt::black)
               : QColor(Qt::white);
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
