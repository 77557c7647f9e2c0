// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Pixels.h"

#include <QRect>
#include <QSize>

// En pixels indépendants de Qt, 96 au pouce ; la mise à l'échelle de Qt fait le reste.
constexpr int EnPixels(int twips) {
    return EnPixels(twips, PppReference);
}

constexpr QRect EnPixels(Rectangle r) {
    const RectanglePixels p = EnPixels(r, PppReference);
    return {p.Gauche, p.Haut, p.Largeur, p.Hauteur};
}

constexpr QSize EnPixels(Taille t) {
    const TaillePixels p = EnPixels(t, PppReference);
    return {p.Largeur, p.Hauteur};
}
