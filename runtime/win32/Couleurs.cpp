// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/win32/Couleurs.h"

// Separates system colours first, because GetSysColor takes an index where RGB takes three
// components.
COLORREF EnCouleur(Couleur valeur) {
    if (CouleurSysteme(valeur))
        return GetSysColor(NumeroSysteme(valeur));
    const Rvb c = EnRvb(valeur);
    return RGB(c.Rouge, c.Vert, c.Bleu);
}
