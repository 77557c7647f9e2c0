// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

// La ligne qui nomme une zone, comme dans l'aile Win32 : l'étiquette qui la précède dans la
// table ; sinon la taille de la table.
std::size_t Nommante(std::span<const Controle> controles, std::size_t zone);

// Les contrôles dans l'ordre du document, que suit la tabulation : d'abord ceux qui n'en sont
// pas, dans l'ordre de la table ; puis ceux de la tabulation, chacun derrière l'étiquette qui le
// nomme.
std::vector<std::size_t> OrdreDuDocument(std::span<const Controle> controles,
                                         std::span<const std::string_view> tabulation);
