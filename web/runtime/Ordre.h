// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

#include <array>
#include <emscripten/val.h>
#include <string_view>

// Ce qui prend le focus dans un contrôle : le champ d'une liste, sinon lui-même.
emscripten::val Focalisable(std::string_view fenetre, std::string_view controle);

// L'ordre de tabulation de la table : les contrôles rangés dans cet ordre dans la page (chacun
// derrière l'étiquette qui le nomme), tous à tabIndex 0 ; les étiquettes restent avant.
void OrdonnerTabulation(const std::string_view* debut, const std::string_view* fin,
                        std::string_view fenetre, emscripten::val& client);

template <std::size_t M>
void OrdonnerTabulation(const std::array<std::string_view, M>& ordre, std::string_view fenetre,
                        emscripten::val& client) {
    OrdonnerTabulation(ordre.data(), ordre.data() + M, fenetre, client);
}

// Une zone est nommée par l'étiquette qui la précède dans la table, comme dans l'aile Win32.
void NommerZone(const Controle* ligne, const Controle* precedente, std::string_view fenetre);

template <std::size_t N>
void NommerZones(const std::array<Controle, N>& controles, std::string_view fenetre) {
    for (std::size_t i = 1; i < N; ++i)
        NommerZone(&controles[i], &controles[i - 1], fenetre);
}
