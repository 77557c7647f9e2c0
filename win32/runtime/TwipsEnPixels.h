// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

// Les twips des tables en pixels physiques, à la densité de l'écran de la fenêtre : à 96 points
// par pouce, 15 twips le pixel, les mêmes pixels que l'édition Qt. Arrondi au plus proche ;
// chaque bord est arrondi, pas la taille, pour que deux contrôles jointifs le restent.
constexpr int EnPixels(int twips, int ppp) {
    return (twips * ppp + TwipsParPouce / 2) / TwipsParPouce;
}

struct RectanglePixels {
    int Gauche, Haut, Largeur, Hauteur;
    friend constexpr bool operator==(const RectanglePixels&, const RectanglePixels&) = default;
};

constexpr RectanglePixels EnPixels(struct Rectangle r, int ppp) {
    const int gauche = EnPixels(r.Gauche, ppp), haut = EnPixels(r.Haut, ppp);
    return {gauche, haut, EnPixels(r.Gauche + r.Largeur, ppp) - gauche,
            EnPixels(r.Haut + r.Hauteur, ppp) - haut};
}

// La hauteur des caractères d'une police en points, en pixels (négative pour CreateFontW :
// la taille du caractère, pas celle de la cellule).
constexpr int HauteurPolice(int points, int ppp) {
    return -((points * ppp + 36) / 72);
}
