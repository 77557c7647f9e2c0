// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <system_error>

// Les deux passages entre texte simple et double dont la lecture et l'affichage ont besoin, au
// seul endroit où la bibliothèque standard les fait : ailleurs, elle peut ne pas les avoir.

// Le double le plus proche de "-123.45e-6" (chiffres, point, exposant ; un demi au pair), comme
// std::from_chars : errc::result_out_of_range hors des doubles, errc::invalid_argument si le
// texte entier n'en est pas un.
std::errc LireDouble(std::string_view ecrit, double& valeur) noexcept;

// La valeur exacte d'un double fini et positif, arrondie au plus proche (un demi au pair) à
// `decimales` décimales, en chiffres simples ("1234.500") dans [debut, fin) ; la fin écrite.
// Le tampon tient au moins 310 + decimales caractères.
char* EcrireFixe(char* debut, char* fin, double valeur, int decimales) noexcept;
