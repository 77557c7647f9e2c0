// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "win32/runtime/Win32.h"

// La photographie du billet, recto et verso, tirée du PNG des ressources de l'exécutable :
// une image de 32 bits, alpha prémultiplié, pour AlphaBlend. nullptr si elle ne se lit pas.
HBITMAP ChargerBillet();

// La peint dans la boîte, contre son coin haut gauche, sur ce qui est déjà peint : à la plus
// grande taille qui y tient entière, proportions gardées, donc à la densité de l'écran et jamais
// rognée (à 96 ppp, 136 × 145 pour une boîte de 145 × 145).
void PeindreBillet(HDC dc, HBITMAP billet, const RECT& boite);

// La taille ainsi peinte d'une image de cette taille dans une boîte de cette taille.
SIZE TailleDansBoite(SIZE image, SIZE boite);
