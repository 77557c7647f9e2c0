// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"
#include "win32/runtime/Win32.h"

// La police d'une ligne de table à la densité donnée ; Arial ou MS Sans Serif absents (Wine
// sans polices de Microsoft), leur remplaçante aux mêmes mesures. À libérer par DeleteObject.
HFONT CreerPolice(const Police& police, int ppp);
