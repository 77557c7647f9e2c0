// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

// The windows are laid out in twips, 1/1440 inch. At 96 device-independent pixels to the
// inch a pixel is 15 twips; Qt's high-DPI scaling takes it from there.
inline constexpr int TwipsParPixel = 15;

struct Rectangle {
    int Gauche, Haut, Largeur, Hauteur; // twips
};

constexpr int EnPixels(int twips) {
    return (twips + TwipsParPixel / 2) / TwipsParPixel;
}

constexpr QRect EnPixels(Rectangle r) {
    return {EnPixels(r.Gauche), EnPixels(r.Haut), EnPixels(r.Largeur), EnPixels(r.Hauteur)};
}

constexpr QSize EnPixels(int largeur, int hauteur) {
    return {EnPixels(largeur), EnPixels(hauteur)};
}
