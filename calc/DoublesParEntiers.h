// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <system_error>

// Les deux passages de calc/Doubles.h, calculés en grands entiers exacts sans std::from_chars
// ni std::to_chars sur double, que certaines bibliothèques standard n'ont pas (la libc++
// d'emscripten). Mêmes contrats, mêmes chiffres ; l'autre chemin est vérifié contre celui-ci.
namespace par_entiers {

// Chiffres, point, exposant seulement : ni "inf", ni "nan", ni hexadécimal, ni "+".
std::errc LireDouble(std::string_view ecrit, double& valeur) noexcept;

char* EcrireFixe(char* debut, char* fin, double valeur, int decimales) noexcept;

} // namespace par_entiers
