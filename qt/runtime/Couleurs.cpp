// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/Couleurs.h"

QColor EnCouleur(Couleur valeur, const QPalette& palette) {
    if (CouleurSysteme(valeur)) {
        switch (NumeroSysteme(valeur)) {
        case 5:
            return palette.color(QPalette::Base);
        case 8:
            return palette.color(QPalette::Text);
        case 15:
            return palette.color(QPalette::Button);
        case 18:
            return palette.color(QPalette::ButtonText);
        default:
            return palette.color(QPalette::Window);
        }
    }
    const Rvb c = EnRvb(valeur);
    return QColor(c.Rouge, c.Vert, c.Bleu);
}
