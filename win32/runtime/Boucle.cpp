// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/runtime/Boucle.h"

#include "win32/runtime/Win32.h"

#include <cwchar>

namespace {

bool DeClasse(HWND fenetre, const wchar_t* classe) {
    wchar_t nom[32] = {};
    GetClassNameW(fenetre, nom, 32);
    return _wcsicmp(nom, classe) == 0;
}

// Entrée, avant que IsDialogMessage n'en fasse IDOK pour la fenêtre : vrai si elle est traitée.
bool Entree(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN)
        return false;
    HWND focus = GetFocus();
    if (!focus)
        return false;
    if (DeClasse(focus, L"Button")) {
        // Une touche tenue n'appuie qu'une fois.
        if ((message.lParam & (1 << 30)) == 0)
            SendMessageW(GetParent(focus), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(focus), BN_CLICKED),
                         reinterpret_cast<LPARAM>(focus));
        return true;
    }
    if (DeClasse(focus, L"Edit")) {
        // La liste ouverte d'une liste déroulante se ferme sur Entrée ; une zone en lecture
        // seule (le message de l'adresse) laisse Entrée à son bouton OK.
        HWND parent = GetParent(focus);
        if (DeClasse(parent, L"ComboBox") && SendMessageW(parent, CB_GETDROPPEDSTATE, 0, 0))
            return false;
        return (GetWindowLongW(focus, GWL_STYLE) & ES_READONLY) == 0;
    }
    return false;
}

} // namespace

int Boucle() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (Entree(message))
            continue;
        HWND racine = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
        if (racine && IsDialogMessageW(racine, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return int(message.wParam);
}
