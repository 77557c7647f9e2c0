// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

class QWidget;

// Tab suit les contrôles de la fenêtre dans l'ordre donné, par leurs noms ; le premier a le focus.
void Ordonner(QWidget* fenetre, std::span<const std::string_view> noms);
