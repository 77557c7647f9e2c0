// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

#include <algorithm>
#include <cstdint>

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

// Ce qu'une boîte d'image montre de son image : l'image entière à la densité (Peinte) et la part
// qu'en laisse voir la boîte, depuis son coin haut gauche (Visible).
struct ImagePeinte {
    TaillePixels Peinte, Visible;
    friend constexpr bool operator==(const ImagePeinte&, const ImagePeinte&) = default;
};

// La boîte d'image d'origine ne met pas son image à l'échelle : un pixel de l'image par pixel à
// 96 ppp, contre le coin haut gauche, et ce qui dépasse la boîte est perdu. Seule la densité
// l'agrandit, comme elle agrandit les twips, avec le même arrondi. Rien pour une image, une
// boîte ou une densité vides.
constexpr ImagePeinte ImageDansBoite(TaillePixels image, TaillePixels boite, int ppp) {
    if (image.Largeur <= 0 || image.Hauteur <= 0 || boite.Largeur <= 0 || boite.Hauteur <= 0 ||
        ppp <= 0)
        return {};
    const auto aLaDensite = [ppp](int cote) {
        return int((std::int64_t(cote) * ppp + PppReference / 2) / PppReference);
    };
    const TaillePixels peinte{aLaDensite(image.Largeur), aLaDensite(image.Hauteur)};
    if (peinte.Largeur <= 0 || peinte.Hauteur <= 0)
        return {};
    return {peinte,
            {std::min(peinte.Largeur, boite.Largeur), std::min(peinte.Hauteur, boite.Hauteur)}};
}
