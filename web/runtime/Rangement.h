// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

#include <cstddef>
#include <span>

// La ligne qui nomme une zone, comme dans l'aile Win32 : l'étiquette qui la précède dans la
// table ; sinon la taille de la table.
std::size_t Nommante(std::span<const Controle> controles, std::size_t zone);
