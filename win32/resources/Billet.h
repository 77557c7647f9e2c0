// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "win32/runtime/Win32.h"

// La photographie du billet, recto et verso, tirée du PNG des ressources de l'exécutable :
// une image de 32 bits, alpha prémultiplié, pour AlphaBlend. nullptr si elle ne se lit pas.
HBITMAP ChargerBillet();

// La peint à sa taille, coin haut gauche en (x, y), sur ce qui est déjà peint.
void PeindreBillet(HDC dc, HBITMAP billet, int x, int y);
