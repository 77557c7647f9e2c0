// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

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

// La taille où une image se peint dans sa boîte : la plus grande qui y tient entière, proportions
// gardées, pour que l'image suive la densité comme la boîte et ne soit jamais rognée. Le côté qui
// touche la boîte la remplit exactement, l'autre est arrondi au plus près (un pixel au moins).
// Rien pour une image ou une boîte vides.
constexpr TaillePixels TailleDansBoite(TaillePixels image, TaillePixels boite) {
    if (image.Largeur <= 0 || image.Hauteur <= 0 || boite.Largeur <= 0 || boite.Hauteur <= 0)
        return {0, 0};
    const auto proportion = [](int cote, int vers, int depuis) {
        const auto n = (std::int64_t(cote) * vers + depuis / 2) / depuis;
        return n < 1 ? 1 : int(n);
    };
    if (std::int64_t(boite.Largeur) * image.Hauteur <= std::int64_t(boite.Hauteur) * image.Largeur)
        return {boite.Largeur, proportion(image.Hauteur, boite.Largeur, image.Largeur)};
    return {proportion(image.Largeur, boite.Hauteur, image.Hauteur), boite.Hauteur};
}
