// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "win32/runtime/Win32.h"

#include <string_view>

// Ce que le contrôle dit de plus à un lecteur d'écran, par sa description MSAA, suivi de
// l'événement EVENT_OBJECT_DESCRIPTIONCHANGE : NVDA et JAWS disent la description changée de
// l'objet qui a le focus, comme le fait le bouton pressé. Dit à chaque appel, même inchangé,
// pour qu'un résultat redemandé se dise encore. COM doit être initialisé.
void Annoncer(HWND controle, std::string_view texte);

// Retire ce qu'Annoncer a fait dire, devenu faux.
void Taire(HWND controle);
