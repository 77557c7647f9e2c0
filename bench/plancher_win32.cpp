// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Le plancher de la mesure du démarrage sous Windows : une fenêtre Win32 nue, aux mêmes
// contrôles aux mêmes places que celle de Velquin, sans rien de nous derrière.
#include <windows.h>

namespace {

// Closing the window leads DefWindowProcW to destroy it; the WM_DESTROY that follows posts
// WM_QUIT, which ends the loop in wWinMain. Without that post the process would keep waiting with
// no window.
LRESULT CALLBACK Procedure(HWND fenetre, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(fenetre, message, w, l);
}

// Here cadre.right and cadre.bottom hold a width and a height, not edges: {240, 96, 65, 26} spans
// x from 240 to 305. The parent destroys its children with itself, so no handle is kept.
void Creer(const wchar_t* classe, const wchar_t* texte, DWORD style, RECT cadre, HWND parent) {
    CreateWindowExW(0, classe, texte, WS_CHILD | WS_VISIBLE | style, int(cadre.left),
                    int(cadre.top), int(cadre.right), int(cadre.bottom), parent, nullptr,
                    GetModuleHandleW(nullptr), nullptr);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int montrer) {
    WNDCLASSW classe{};
    classe.lpfnWndProc = Procedure;
    classe.hInstance = instance;
    classe.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour index passed as a brush must be raised by one, so that index 0 is not taken
    // for a null brush.
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    classe.lpszClassName = L"Plancher";
    RegisterClassW(&classe);

    // 700 by 319 is the client area. AdjustWindowRect adds the frame and title bar around it,
    // which can make left and top negative, hence the subtractions in the window size.
    RECT taille{0, 0, 700, 319};
    AdjustWindowRect(&taille, WS_OVERLAPPEDWINDOW, FALSE);
    const HWND fenetre =
        CreateWindowW(L"Plancher", L"Plancher", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                      int(taille.right - taille.left), int(taille.bottom - taille.top), nullptr,
                      nullptr, instance, nullptr);

    // Gauche, haut, largeur, hauteur en pixels.
    const RECT etiquettes[] = {{16, 8, 665, 73},   {16, 104, 209, 17}, {16, 144, 209, 17},
                               {16, 176, 153, 17}, {24, 256, 241, 17}, {96, 288, 169, 25}};
    for (const RECT& cadre : etiquettes)
        Creer(L"STATIC", L"Étiquette", 0, cadre, fenetre);
    const RECT zones[] = {{240, 96, 65, 26},
                          {240, 136, 153, 26},
                          {240, 168, 73, 26},
                          {272, 248, 193, 26},
                          {272, 280, 193, 26}};
    for (const RECT& cadre : zones)
        Creer(L"EDIT", L"", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, cadre, fenetre);
    // The height of 200 includes the dropped-down list, not just the closed field.
    Creer(L"COMBOBOX", L"", CBS_DROPDOWN | WS_TABSTOP | WS_VSCROLL, {328, 168, 113, 200}, fenetre);
    Creer(L"BUTTON", L"Bouton", WS_TABSTOP, {24, 208, 633, 25}, fenetre);
    Creer(L"BUTTON", L"Autre", WS_TABSTOP, {536, 264, 137, 33}, fenetre);

    ShowWindow(fenetre, montrer);
    MSG message;
    // Stops on 0, for WM_QUIT, and also on -1, for an error.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Moves the focus with Tab between the WS_TABSTOP controls. A message it handles has
        // already been dispatched and must not go through the loop body again.
        if (!IsDialogMessageW(fenetre, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return int(message.wParam);
}
