// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"
#include "win32/runtime/Win32.h"

// La police d'une ligne de table à la densité donnée, dans la famille que choisit la table des
// substitutions (Microsoft Sans Serif pour MS Sans Serif, Liberation Sans sous Wine sans polices
// de Microsoft). Faite une fois par famille, taille et densité, et gardée par le programme : ne
// pas la libérer.
HFONT PoliceDe(const Police& police, int ppp);
