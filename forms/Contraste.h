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
