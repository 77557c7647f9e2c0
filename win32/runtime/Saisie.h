// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "win32/runtime/Win32.h"

// Une zone de saisie qui prend jusqu'à LongueurMaxSaisie unités UTF-16 (Wine en prend 30 000
// par défaut, Windows 32 767) ; au-delà, la frappe ou le collage est refusé, le texte reste et
// la bulle de la zone dit MessageSaisieTropLongue. Ctrl+A y choisit tout le texte. Rien pour
// nullptr.
void LimiterSaisie(HWND zone);
