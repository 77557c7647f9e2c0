// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "win32/runtime/Win32.h"

#include <string_view>

// Ce qu'annonce un lecteur d'écran (MSAA, Active Accessibility) pour un contrôle : son nom,
// quand ni son texte ni l'étiquette qui le précède ne le disent. COM doit être initialisé.
void NommerPourLecteurs(HWND controle, std::string_view nom);

// Un contrôle dessiné par nous qui se comporte en lien : le rôle qu'on lui annonce.
void AnnoncerCommeLien(HWND controle);
