// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <string_view>

inline constexpr std::string_view NomMsSansSerif = "MS Sans Serif";

// La police de la fenêtre A Propos. Là où MS Sans Serif manque, Liberation Sans la remplace : à
// taille égale, elle garde la ligne des remerciements sur une ligne dans sa boîte, ce que
// DejaVu Sans (que fontconfig propose à sa place) ne fait pas.
QFont MsSansSerif(int points);
