// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/runtime/Lien.h"

#include <string>

namespace {

// Les deux mots de la fenêtre : sa police, et un appui commencé sur elle.
constexpr int MotPolice = 0;
constexpr int MotAppui = int(sizeof(LONG_PTR));

void Annoncer(HWND lien) {
    SendMessageW(GetParent(lien), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(lien), BN_CLICKED),
                 reinterpret_cast<LPARAM>(lien));
}

void Peindre(HWND lien) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(lien, &ps);
    auto* pinceau = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(lien), WM_CTLCOLORSTATIC,
                                                          reinterpret_cast<WPARAM>(dc),
                                                          reinterpret_cast<LPARAM>(lien)));
    RECT client;
    GetClientRect(lien, &client);
    FillRect(dc, &client, pinceau ? pinceau : GetSysColorBrush(COLOR_BTNFACE));
    auto* police = reinterpret_cast<HFONT>(GetWindowLongPtrW(lien, MotPolice));
    HGDIOBJ avant = police ? SelectObject(dc, police) : nullptr;
    SetBkMode(dc, TRANSPARENT);

    std::wstring texte(std::size_t(GetWindowTextLengthW(lien)) + 1, L'\0');
    texte.resize(std::size_t(GetWindowTextW(lien, texte.data(), int(texte.size()))));
    constexpr UINT format = DT_WORDBREAK | DT_NOPREFIX | DT_LEFT | DT_TOP;
    DrawTextW(dc, texte.c_str(), int(texte.size()), &client, format);
    if (GetFocus() == lien) {
        // Le focus se montre toujours, même quand Windows ne le dessine qu'après une touche.
        RECT cadre = client;
        DrawTextW(dc, texte.c_str(), int(texte.size()), &cadre, format | DT_CALCRECT);
        InflateRect(&cadre, 2, 0);
        IntersectRect(&cadre, &cadre, &client);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        DrawFocusRect(dc, &cadre);
    }
    if (avant)
        SelectObject(dc, avant);
    EndPaint(lien, &ps);
}

bool EstOuverture(WPARAM touche) {
    return touche == VK_RETURN || touche == VK_SPACE;
}

LRESULT CALLBACK Procedure(HWND lien, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_PAINT:
        Peindre(lien);
        return 0;
    case WM_SETFONT:
        SetWindowLongPtrW(lien, MotPolice, LONG_PTR(w));
        if (LOWORD(l))
            InvalidateRect(lien, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return GetWindowLongPtrW(lien, MotPolice);
    case WM_SETTEXT: {
        const LRESULT r = DefWindowProcW(lien, message, w, l);
        InvalidateRect(lien, nullptr, TRUE);
        return r;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(lien, nullptr, TRUE);
        return 0;
    case WM_GETDLGCODE: {
        // Entrée et Espace sont pour lui ; Tab, Échap et le reste pour la fenêtre.
        const auto* msg = reinterpret_cast<const MSG*>(l);
        if (msg && (msg->message == WM_KEYDOWN || msg->message == WM_CHAR) &&
            EstOuverture(msg->wParam))
            return DLGC_WANTMESSAGE;
        return 0;
    }
    case WM_KEYDOWN:
        // Une touche tenue n'ouvre pas dix messageries.
        if (EstOuverture(w) && (l & (1 << 30)) == 0)
            Annoncer(lien);
        return 0;
    case WM_LBUTTONDOWN:
        SetWindowLongPtrW(lien, MotAppui, 1);
        SetCapture(lien);
        return 0;
    case WM_LBUTTONDBLCLK:
        // La seconde moitié d'un double clic n'est pas un second clic.
        return 0;
    case WM_LBUTTONUP: {
        const bool appui = GetWindowLongPtrW(lien, MotAppui) != 0;
        SetWindowLongPtrW(lien, MotAppui, 0);
        ReleaseCapture();
        RECT client;
        GetClientRect(lien, &client);
        const POINT p{short(LOWORD(l)), short(HIWORD(l))};
        if (appui && PtInRect(&client, p))
            Annoncer(lien);
        return 0;
    }
    case WM_CAPTURECHANGED:
        SetWindowLongPtrW(lien, MotAppui, 0);
        return 0;
    default:
        return DefWindowProcW(lien, message, w, l);
    }
}

} // namespace

void EnregistrerLien(HCURSOR pointeur) {
    WNDCLASSEXW classe{};
    classe.cbSize = sizeof classe;
    classe.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    classe.lpfnWndProc = &Procedure;
    classe.cbWndExtra = 2 * int(sizeof(LONG_PTR));
    classe.hInstance = GetModuleHandleW(nullptr);
    classe.hCursor = pointeur;
    classe.lpszClassName = ClasseLien;
    RegisterClassExW(&classe);
}
