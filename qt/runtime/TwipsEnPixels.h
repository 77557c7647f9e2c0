// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

#include <QRect>
#include <QSize>

// À 96 pixels indépendants par pouce, un pixel vaut 15 twips ; la mise à l'échelle de Qt fait le
// reste.
inline constexpr int TwipsParPixel = TwipsParPouce / 96;

constexpr int EnPixels(int twips) {
    return (twips + TwipsParPixel / 2) / TwipsParPixel;
}

constexpr QRect EnPixels(Rectangle r) {
    return {EnPixels(r.Gauche), EnPixels(r.Haut), EnPixels(r.Largeur), EnPixels(r.Hauteur)};
}

constexpr QSize EnPixels(Taille t) {
    return {EnPixels(t.Largeur), EnPixels(t.Hauteur)};
}
