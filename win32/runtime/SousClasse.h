// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "win32/runtime/Win32.h"

// Une procédure posée devant celle d'un contrôle, ce que fait SetWindowSubclass sans charger
// comctl32 : sous Wine, cette DLL coûtait près de 3 Mo et plusieurs millisecondes à chaque
// démarrage. La procédure d'avant est gardée dans la propriété `nom` du contrôle, un nom par
// sorte de sous-classe ; la dernière posée reçoit les messages la première. Faux si le contrôle
// la refuse.
bool PoserSousClasse(HWND controle, const wchar_t* nom, WNDPROC procedure);

// Le message passé à la procédure d'avant, ce que ferait DefSubclassProc. À WM_NCDESTROY, le
// dernier message du contrôle, la propriété s'en va.
LRESULT SousClasseSuivante(HWND controle, const wchar_t* nom, UINT message, WPARAM w, LPARAM l);
