// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

// Les twips des tables en pixels, à une densité donnée en points par pouce (96 pour un pixel
// CSS ou un pixel indépendant de Qt, celle de l'écran sous Windows) : à 96, 15 twips le pixel.
// Arrondi au plus proche ; chaque bord est arrondi, pas la taille, pour que deux contrôles
// jointifs le restent. Toutes les ailes passent par ici.
inline constexpr int PppReference = 96;

constexpr int EnPixels(int twips, int ppp) {
    return (twips * ppp + TwipsParPouce / 2) / TwipsParPouce;
}

struct RectanglePixels {
    int Gauche, Haut, Largeur, Hauteur;
    friend constexpr bool operator==(const RectanglePixels&, const RectanglePixels&) = default;
};

struct TaillePixels {
    int Largeur, Hauteur;
    friend constexpr bool operator==(const TaillePixels&, const TaillePixels&) = default;
};

constexpr RectanglePixels EnPixels(struct Rectangle r, int ppp) {
    const int gauche = EnPixels(r.Gauche, ppp), haut = EnPixels(r.Haut, ppp);
    return {gauche, haut, EnPixels(r.Gauche + r.Largeur, ppp) - gauche,
            EnPixels(r.Haut + r.Hauteur, ppp) - haut};
}

constexpr TaillePixels EnPixels(Taille t, int ppp) {
    return {EnPixels(t.Largeur, ppp), EnPixels(t.Hauteur, ppp)};
}

// La hauteur des caractères d'une police en points, en pixels (négative pour CreateFontW :
// la taille du caractère, pas celle de la cellule).
constexpr int HauteurPolice(int points, int ppp) {
    return -((points * ppp + 36) / 72);
}
