// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "win32/runtime/Win32.h"

#include <string_view>

// Ce qu'un lecteur d'écran (MSAA, Active Accessibility) lit d'un contrôle, ajouté à ce que dit
// son objet accessible standard, que le contrôle sert lui-même. COM doit être initialisé.

// Son nom, lu avant son texte et avant l'étiquette qui le précède.
void NommerPourLecteurs(HWND controle, std::string_view nom);

// Un contrôle dessiné par nous qui se comporte en lien : le rôle qu'on lui annonce.
void AnnoncerCommeLien(HWND controle);

// Ce que le contrôle dit de plus, par sa description, suivi de l'événement
// EVENT_OBJECT_DESCRIPTIONCHANGE : NVDA et JAWS disent la description changée de l'objet qui a le
// focus, comme le fait le bouton pressé. Dit à chaque appel, même inchangé, pour qu'un résultat
// redemandé se dise encore.
void Annoncer(HWND controle, std::string_view texte);

// Retire ce qu'Annoncer a fait dire, devenu faux.
void Taire(HWND controle);
