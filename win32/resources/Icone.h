// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "win32/runtime/Win32.h"

// L'icône du programme, de l'exécutable, à la taille la plus proche de taille x taille. Partagée :
// ne pas la détruire.
HICON IconeProgramme(int taille);
