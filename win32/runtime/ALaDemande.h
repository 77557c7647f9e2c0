// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "win32/runtime/Win32.h"

// Une fonction d'une DLL du système, chargée au premier besoin plutôt qu'au lancement : ce qui ne
// sert pas à chaque démarrage n'y pèse pas. nullptr si elle manque.
template <class Fonction> Fonction* ALaDemande(const wchar_t* dll, const char* nom) {
    HMODULE module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module)
        return nullptr;
    // Par void (*)() : la conversion depuis FARPROC que GCC admet sans avertir.
    return reinterpret_cast<Fonction*>(reinterpret_cast<void (*)()>(GetProcAddress(module, nom)));
}
