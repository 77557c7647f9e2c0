// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/runtime/Saisie.h"

#include "forms/Saisie.h"
#include "win32/runtime/ALaDemande.h"
#include "win32/runtime/SousClasse.h"
#include "win32/runtime/Texte.h"

#include <commctrl.h>
#include <cwchar>
#include <string>

namespace {

constexpr wchar_t SousClasseSaisie[] = L"VelquinSaisie";

// Ce qu'un collage insérerait : une zone d'une ligne s'arrête à la première fin de ligne.
std::size_t LongueurCollee(HWND zone) {
    std::size_t longueur = 0;
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(zone))
        return 0;
    if (HANDLE bloc = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* texte = static_cast<const wchar_t*>(GlobalLock(bloc))) {
            longueur = std::wcscspn(texte, L"\r\n");
            GlobalUnlock(bloc);
        }
    }
    CloseClipboard();
    return longueur;
}

bool TropLongue(HWND zone, std::size_t ajout) {
    DWORD debut = 0, fin = 0;
    SendMessageW(zone, EM_GETSEL, reinterpret_cast<WPARAM>(&debut), reinterpret_cast<LPARAM>(&fin));
    const auto longueur = std::size_t(GetWindowTextLengthW(zone));
    const std::size_t remplace = fin > debut ? std::size_t(fin - debut) : 0;
    return longueur - remplace + ajout > LongueurMaxSaisie;
}

constexpr wchar_t ProprieteBulle[] = L"VelquinBulle";
constexpr UINT_PTR MinuterieBulle = 0x5E15;

// Les classes des bulles, dans comctl32 chargée à la première bulle : le démarrage ne la charge
// pas.
bool ClassesDesBulles() {
    using Initialiser = BOOL WINAPI(const INITCOMMONCONTROLSEX*);
    static const bool pretes = [] {
        auto* initialiser = ALaDemande<Initialiser>(L"comctl32.dll", "InitCommonControlsEx");
        const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
        return initialiser && initialiser(&classes);
    }();
    return pretes;
}

// Ce que fait EM_SHOWBALLOONTIP, là où il ne fait rien (Wine, les zones classiques) : une bulle
// suivie sous la zone.
void BulleASoi(HWND zone, const std::wstring& texte) {
    auto bulle = static_cast<HWND>(GetPropW(zone, ProprieteBulle));
    if (!bulle) {
        if (!ClassesDesBulles())
            return;
        bulle = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                WS_POPUP | TTS_NOPREFIX | TTS_BALLOON | TTS_ALWAYSTIP, 0, 0, 0, 0,
                                zone, nullptr, GetModuleHandleW(nullptr), nullptr);
        if (!bulle)
            return;
        SetPropW(zone, ProprieteBulle, bulle);
    }
    TTTOOLINFOW outil{};
    outil.cbSize = sizeof outil;
    outil.uFlags = TTF_TRACK | TTF_ABSOLUTE | TTF_IDISHWND;
    outil.hwnd = zone;
    outil.uId = reinterpret_cast<UINT_PTR>(zone);
    outil.lpszText = const_cast<wchar_t*>(texte.c_str());
    SendMessageW(bulle, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&outil));
    SendMessageW(bulle, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&outil));
    RECT r{};
    GetWindowRect(zone, &r);
    SendMessageW(bulle, TTM_TRACKPOSITION, 0, MAKELPARAM((r.left + r.right) / 2, r.bottom));
    SendMessageW(bulle, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&outil));
    SetTimer(zone, MinuterieBulle, 5000, nullptr);
}

void CacherBulle(HWND zone) {
    SendMessageW(zone, EM_HIDEBALLOONTIP, 0, 0);
    if (auto bulle = static_cast<HWND>(GetPropW(zone, ProprieteBulle))) {
        TTTOOLINFOW outil{};
        outil.cbSize = sizeof outil;
        outil.hwnd = zone;
        outil.uId = reinterpret_cast<UINT_PTR>(zone);
        SendMessageW(bulle, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&outil));
    }
    KillTimer(zone, MinuterieBulle);
}

void Prevenir(HWND zone) {
    const std::wstring texte = Texte(MessageSaisieTropLongue);
    EDITBALLOONTIP bulle{sizeof bulle, L"", texte.c_str(), TTI_NONE};
    if (!SendMessageW(zone, EM_SHOWBALLOONTIP, 0, reinterpret_cast<LPARAM>(&bulle)))
        BulleASoi(zone, texte);
    MessageBeep(MB_OK);
}

LRESULT CALLBACK Garder(HWND zone, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_PASTE:
        if (TropLongue(zone, LongueurCollee(zone))) {
            Prevenir(zone);
            return 0;
        }
        break;
    case WM_CHAR:
        // Ctrl+A choisit tout le texte, ce que les zones classiques de user32 ne font pas.
        if (w == 0x01) {
            SendMessageW(zone, EM_SETSEL, 0, -1);
            return 0;
        }
        // Les caractères de contrôle (retour arrière, Ctrl+A…) n'ajoutent rien.
        if (w >= 0x20 && w != 0x7F && TropLongue(zone, 1)) {
            Prevenir(zone);
            return 0;
        }
        break;
    case WM_TIMER:
        if (w == MinuterieBulle) {
            CacherBulle(zone);
            return 0;
        }
        break;
    case WM_KILLFOCUS:
        CacherBulle(zone);
        break;
    case WM_NCDESTROY:
        if (auto bulle = static_cast<HWND>(RemovePropW(zone, ProprieteBulle)))
            DestroyWindow(bulle);
        break;
    default:
        break;
    }
    return SousClasseSuivante(zone, SousClasseSaisie, message, w, l);
}

} // namespace

void LimiterSaisie(HWND zone) {
    if (!zone)
        return;
    SendMessageW(zone, EM_SETLIMITTEXT, WPARAM(LongueurMaxSaisie), 0);
    PoserSousClasse(zone, SousClasseSaisie, &Garder);
}
