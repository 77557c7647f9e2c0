// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <emscripten/val.h>
#include <string_view>

// Ce qui prend le focus dans un contrôle : le champ d'une liste, sinon lui-même.
emscripten::val Focalisable(std::string_view fenetre, std::string_view controle);
