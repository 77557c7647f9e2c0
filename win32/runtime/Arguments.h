// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/LigneCommande.h"

#include <string_view>

// La ligne de commande de Windows lue comme argv sous Linux : découpée par CommandLineToArgvW,
// en UTF-8 ; « /? », l'aide à la manière de Windows, y vaut --help.
Commande LireArgumentsWindows(std::string_view commande);

// L'aide de velquin.exe et de velquin.com : « /? », et rien de ce qui ne vaut que sous Linux.
inline constexpr Aide AideWindows{{}, "lancement impossible", true};
