// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

// Les fenêtres sont disposées en twips, 1/1440 de pouce. À 96 pixels indépendants par pouce,
// un pixel vaut 15 twips ; la mise à l'échelle de Qt fait le reste.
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
