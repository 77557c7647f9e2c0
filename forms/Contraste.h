// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

// Une couleur en composantes sRGB de 0 à 1, où un thème peut être plus fin que 8 bits.
struct Composantes {
    double Rouge, Vert, Bleu;
};

// Le rapport de contraste WCAG de deux couleurs, de 1 à 21.
double Contraste(const Composantes& a, const Composantes& b);
double Contraste(Rvb a, Rvb b);

// Le contraste minimal d'un texte : 4,5, ou 3 pour un texte de 18 points ou plus.
double ContrasteRequis(int points);

// Là où une seule des deux couleurs d'une ligne est fixe, l'autre venant du thème, la paire peut
// ne pas se lire : alors un texte fixe se retouche vers une couleur qui se lit sur la face du
// thème, et le texte du thème vers le noir ou le blanc qui se lit sur la face fixe. Une paire qui
// se lit, ou dont les deux couleurs viennent de la table ou du thème, garde ses couleurs.
enum class Retouche { Aucune, TexteFixe, TexteDuTheme };
Retouche RetoucheDuTexte(const Controle& ligne, double contraste, int points);

// Le noir ou le blanc, celui qui se lit le mieux sur fond.
Rvb NoirOuBlanc(Rvb fond);

// La couleur de même teinte et de même saturation (TSL), de clarté la plus proche de celle de
// texte, qui se lit sur fond au contraste requis ; texte lui-même s'il s'y lit déjà ; le noir ou
// le blanc si aucune clarté ne suffit.
Rvb LisibleSur(Rvb texte, Rvb fond, double requis);

// La couleur que prend le texte d'une ligne, texte et fond étant ceux que l'aile peindrait (de la
// table ou du thème) : un texte fixe retouché garde sa teinte, le texte du thème retouché devient
// le noir ou le blanc.
Rvb TexteLisible(const Controle& ligne, Rvb texte, Rvb fond, int points);

// Le minimum d'un élément d'interface est 3 ; un trait d'un pixel se voit mieux au contraste
// d'un texte.
inline constexpr double ContrasteDUnTrait = 3.0, ContrasteViseDUnTrait = 4.5;

// Les deux traits d'un cadre de focus, d'un pixel chacun : le dehors touche ce qui entoure le
// contrôle, le dedans sa face.
struct TraitsDeFocus {
    Rvb Dehors, Dedans;
};

// La couleur d'accent à la clarté la plus proche qui se lit sur ce qui entoure le contrôle et sur
// sa face ; si aucune ne se lit sur les deux, un trait pour chacun.
TraitsDeFocus CouleursDeFocus(Rvb accent, Rvb autour, Rvb face);

// Vrai si un trait de cette couleur se distingue de ce qui entoure le contrôle et de sa face.
bool SeVoit(Rvb trait, Rvb autour, Rvb face);
