// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/runtime/SousClasse.h"

bool PoserSousClasse(HWND controle, const wchar_t* nom, WNDPROC procedure) {
    if (!controle || GetPropW(controle, nom))
        return false;
    // La propriété d'abord : un message peut arriver dès que la procédure est posée.
    const auto avant = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(controle, GWLP_WNDPROC));
    if (!avant || !SetPropW(controle, nom, reinterpret_cast<HANDLE>(avant)))
        return false;
    SetLastError(0);
    if (!SetWindowLongPtrW(controle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)) &&
        GetLastError() != 0) {
        RemovePropW(controle, nom);
        return false;
    }
    return true;
}

LRESULT SousClasseSuivante(HWND controle, const wchar_t* nom, UINT message, WPARAM w, LPARAM l) {
    auto avant = reinterpret_cast<WNDPROC>(GetPropW(controle, nom));
    if (message == WM_NCDESTROY)
        RemovePropW(controle, nom);
    if (!avant)
        return DefWindowProcW(controle, message, w, l);
    return CallWindowProcW(avant, controle, message, w, l);
}
