// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <emscripten/val.h>
#include <string>
#include <string_view>

// La longueur d'un texte UTF-8 en unités UTF-16, celles du navigateur et de LongueurMaxSaisie.
std::size_t LongueurUtf16(std::string_view utf8) noexcept;

// Une zone qui refuse un texte trop long : son texte précédent rendu, le message montré sous
// elle. Vrai si le texte est accepté (le message alors retiré).
bool AccepterSaisie(emscripten::val& zone, const std::string& texte, std::string& precedent);
