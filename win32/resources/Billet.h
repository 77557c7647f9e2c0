// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "win32/runtime/Win32.h"

// La photographie du billet, recto et verso, tirée du PNG des ressources de l'exécutable :
// une image de 32 bits, alpha prémultiplié, pour AlphaBlend. nullptr si elle ne se lit pas.
HBITMAP ChargerBillet();

// La peint dans la boîte, à la densité ppp, sur ce qui est déjà peint : à sa taille naturelle à
// 96 ppp, agrandie avec la densité comme les twips, contre le coin haut gauche et rognée par la
// boîte (ImageDansBoite) ; à 96 ppp, les 145 premières rangées de ses 149, telles quelles.
void PeindreBillet(HDC dc, HBITMAP billet, const RECT& boite, int ppp);
