// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/runtime/Messagerie.h"

#include "forms/LienCourriel.h"
#include "win32/resources/Icone.h"
#include "win32/runtime/Identifiants.h"
#include "win32/runtime/Texte.h"

#include <shellapi.h>

namespace {

// Sans dossier de travail, à l'inverse du programme d'origine qui donnait le sien : depuis un
// dossier de plus de 260 caractères, ShellExecute refuse le lien et dit qu'aucune messagerie
// n'existe. La messagerie n'a que faire de notre dossier.
bool Executer(HWND fenetre, const std::wstring& lien) {
    const auto resultat = reinterpret_cast<INT_PTR>(
        ShellExecuteW(fenetre, L"open", lien.c_str(), L"", nullptr, SW_SHOWNORMAL));
    return resultat > 32;
}

// La fenêtre de l'adresse : une seule à la fois.
HWND Message = nullptr;
HFONT PoliceMessage = nullptr;

int Px(int pixels96, int ppp) {
    return MulDiv(pixels96, ppp, 96);
}

LRESULT CALLBACK Procedure(HWND fenetre, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL)
            DestroyWindow(fenetre);
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(w) != WA_INACTIVE) {
            HWND adresse = GetDlgItem(fenetre, IdentifiantAdresse);
            SetFocus(adresse);
            SendMessageW(adresse, EM_SETSEL, 0, -1);
        }
        return 0;
    case WM_DESTROY:
        Message = nullptr;
        if (PoliceMessage) {
            DeleteObject(PoliceMessage);
            PoliceMessage = nullptr;
        }
        return 0;
    default:
        return DefWindowProcW(fenetre, message, w, l);
    }
}

void MontrerAdresse(HWND proprietaire, std::string_view explication, std::string_view adresse) {
    if (Message) {
        SetForegroundWindow(Message);
        return;
    }
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.lpfnWndProc = &Procedure;
    c.hInstance = GetModuleHandleW(nullptr);
    c.hIcon = IconeProgramme(GetSystemMetrics(SM_CXICON));
    c.hIconSm = IconeProgramme(GetSystemMetrics(SM_CXSMICON));
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    c.lpszClassName = ClasseSansMessagerie;
    RegisterClassExW(&c);

    const int ppp = int(GetDpiForWindow(proprietaire));
    constexpr DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    RECT cadre{0, 0, Px(400, ppp), Px(136, ppp)};
    AdjustWindowRectExForDpi(&cadre, style, FALSE, WS_EX_DLGMODALFRAME, UINT(ppp));
    RECT proprio{};
    GetWindowRect(proprietaire, &proprio);
    Message = CreateWindowExW(WS_EX_DLGMODALFRAME, ClasseSansMessagerie, L"Velquin", style,
                              proprio.left + Px(40, ppp), proprio.top + Px(60, ppp),
                              cadre.right - cadre.left, cadre.bottom - cadre.top, proprietaire,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!Message)
        return;
    NONCLIENTMETRICSW mesures{};
    mesures.cbSize = sizeof mesures;
    if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof mesures, &mesures, 0, UINT(ppp)))
        PoliceMessage = CreateFontIndirectW(&mesures.lfMessageFont);

    const auto creer = [ppp](const wchar_t* classe, const std::wstring& texte, DWORD styleControle,
                             DWORD etendu, int id, int x, int y, int largeur, int hauteur) {
        HWND controle = CreateWindowExW(
            etendu, classe, texte.c_str(), WS_CHILD | WS_VISIBLE | styleControle, Px(x, ppp),
            Px(y, ppp), Px(largeur, ppp), Px(hauteur, ppp), Message,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
        SendMessageW(controle, WM_SETFONT, reinterpret_cast<WPARAM>(PoliceMessage), FALSE);
    };
    // L'explication finit par sa fin de ligne : l'adresse va dans sa propre zone.
    std::wstring texte = Large(explication);
    while (!texte.empty() && texte.back() == L'\n')
        texte.pop_back();
    std::wstring lignes;
    for (wchar_t c : texte)
        lignes += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
    creer(L"STATIC", lignes, SS_LEFT | SS_NOPREFIX, 0, IdentifiantMessage, 12, 12, 376, 44);
    creer(L"EDIT", Large(adresse), WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
          IdentifiantAdresse, 12, 60, 376, 24);
    creer(L"BUTTON", L"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 0, IDOK, 308, 96, 80, 28);
    SendMessageW(Message, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    ShowWindow(Message, SW_SHOWNORMAL);
    SetForegroundWindow(Message);
}

} // namespace

bool (*OuvrirLien)(HWND fenetre, const std::wstring& lien) = &Executer;

void EcrireA(HWND fenetre, std::string_view adresse, std::string_view explication) {
    if (!OuvrirLien(fenetre, Large(LienCourriel(adresse))))
        MontrerAdresse(fenetre, explication, adresse);
}
