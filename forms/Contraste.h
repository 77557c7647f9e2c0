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

// Le noir ou le blanc, celui qui se lit le mieux sur fond.
Rvb NoirOuBlanc(Rvb fond);
