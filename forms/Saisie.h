// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>

// Au-delà de cette longueur, une zone refuse le texte tapé ou collé, garde le sien et le dit :
// aucun nombre ne la demande, et chaque édition lit ainsi le même texte. Comptée en unités
// UTF-16, comme les zones de texte de Qt, de Win32 et du navigateur.
inline constexpr std::size_t LongueurMaxSaisie = 100'000;
inline constexpr std::string_view MessageSaisieTropLongue =
    "Texte trop long : 100 000 caractères au plus";
