// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/resources/Icone.h"

// Loads the named icon from the running executable as a shared handle, which Windows caches
// itself.
HICON IconeProgramme(int taille) {
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), L"IDI_ICON1", IMAGE_ICON, taille, taille, LR_SHARED));
}
