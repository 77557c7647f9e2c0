// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"
#include "runtime/win32/Win32.h"

// Une couleur de table en COLORREF : &H00BBGGRR& en est déjà un ; une couleur système vient du
// thème courant, relue à chaque appel.
COLORREF EnCouleur(Couleur valeur);
