// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/win32/Pilote.h"

#include <oleacc.h>
#include <thread>

using namespace std::chrono_literals;

std::wstring CheminWindows(std::string_view chemin) {
    std::wstring resultat = Large(chemin);
    if (!resultat.empty() && resultat.front() == L'/')
        resultat.insert(0, L"Z:");
    for (wchar_t& c : resultat)
        if (c == L'/')
            c = L'\\';
    return resultat;
}

bool Attendre(const std::function<bool()>& condition, std::chrono::milliseconds delai) {
    const auto fin = std::chrono::steady_clock::now() + delai;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > fin)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    return true;
}

Processus::Processus(const std::wstring& chemin, const std::wstring& arguments) {
    std::wstring ligne = L"\"" + chemin + L"\"";
    if (!arguments.empty())
        ligne += L" " + arguments;
    STARTUPINFOW depart{};
    depart.cb = sizeof depart;
    if (!CreateProcessW(chemin.c_str(), ligne.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &depart, &info_))
        info_ = {};
    else
        WaitForInputIdle(info_.hProcess, 10000);
}

Processus::~Processus() {
    if (!Lance())
        return;
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT)
        TerminateProcess(info_.hProcess, 1);
    WaitForSingleObject(info_.hProcess, 5000);
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
}

std::vector<HWND> Processus::Fenetres(const wchar_t* classe) const {
    struct Recherche {
        DWORD Id;
        const wchar_t* Classe;
        std::vector<HWND> Trouvees;
    } recherche{info_.dwProcessId, classe, {}};
    EnumWindows(
        [](HWND fenetre, LPARAM donnee) -> BOOL {
            auto& r = *reinterpret_cast<Recherche*>(donnee);
            DWORD id = 0;
            GetWindowThreadProcessId(fenetre, &id);
            wchar_t nom[64] = {};
            GetClassNameW(fenetre, nom, 64);
            if (id == r.Id && IsWindowVisible(fenetre) && std::wstring_view(nom) == r.Classe)
                r.Trouvees.push_back(fenetre);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&recherche));
    return recherche.Trouvees;
}

HWND Processus::AttendreFenetre(const wchar_t* classe) const {
    HWND trouvee = nullptr;
    Attendre([&] {
        const auto fenetres = Fenetres(classe);
        trouvee = fenetres.empty() ? nullptr : fenetres.front();
        return trouvee != nullptr;
    });
    return trouvee;
}

bool Processus::AttendreFin(std::chrono::milliseconds delai, DWORD& code) const {
    if (WaitForSingleObject(info_.hProcess, DWORD(delai.count())) != WAIT_OBJECT_0)
        return false;
    return GetExitCodeProcess(info_.hProcess, &code) != 0;
}

bool PremierPlan(HWND fenetre) {
    return Attendre(
        [&] {
            if (GetForegroundWindow() == fenetre)
                return true;
            SetForegroundWindow(fenetre);
            std::this_thread::sleep_for(50ms);
            return false;
        },
        5s);
}

namespace {

void Pause() {
    std::this_thread::sleep_for(60ms);
}

bool Etendue(WORD touche) {
    switch (touche) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_DELETE:
        return true;
    default:
        return false;
    }
}

INPUT Clavier(WORD touche, bool relache) {
    INPUT entree{};
    entree.type = INPUT_KEYBOARD;
    entree.ki.wVk = touche;
    entree.ki.wScan = WORD(MapVirtualKeyW(touche, MAPVK_VK_TO_VSC));
    entree.ki.dwFlags =
        (relache ? KEYEVENTF_KEYUP : 0) | (Etendue(touche) ? KEYEVENTF_EXTENDEDKEY : 0);
    return entree;
}

void Envoyer(std::vector<INPUT> entrees) {
    SendInput(UINT(entrees.size()), entrees.data(), sizeof(INPUT));
    Pause();
}

} // namespace

void Touche(WORD touche, std::initializer_list<WORD> modificateurs) {
    std::vector<INPUT> entrees;
    for (WORD m : modificateurs)
        entrees.push_back(Clavier(m, false));
    entrees.push_back(Clavier(touche, false));
    entrees.push_back(Clavier(touche, true));
    for (auto m = std::rbegin(modificateurs); m != std::rend(modificateurs); ++m)
        entrees.push_back(Clavier(*m, true));
    Envoyer(std::move(entrees));
}

void Taper(std::wstring_view texte) {
    for (wchar_t c : texte) {
        INPUT appui{};
        appui.type = INPUT_KEYBOARD;
        appui.ki.wScan = c;
        appui.ki.dwFlags = KEYEVENTF_UNICODE;
        INPUT relache = appui;
        relache.ki.dwFlags |= KEYEVENTF_KEYUP;
        Envoyer({appui, relache});
    }
}

void Cliquer(POINT ecran) {
    SetCursorPos(ecran.x, ecran.y);
    const int largeur = GetSystemMetrics(SM_CXSCREEN), hauteur = GetSystemMetrics(SM_CYSCREEN);
    INPUT souris{};
    souris.type = INPUT_MOUSE;
    souris.mi.dx = MulDiv(ecran.x, 65535, largeur - 1);
    souris.mi.dy = MulDiv(ecran.y, 65535, hauteur - 1);
    souris.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    INPUT appui = souris, relache = souris;
    appui.mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
    relache.mi.dwFlags |= MOUSEEVENTF_LEFTUP;
    Envoyer({souris, appui, relache});
}

void Cliquer(HWND controle) {
    RECT r{};
    GetWindowRect(controle, &r);
    Cliquer(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

void Laisser(HWND fenetre) {
    std::this_thread::sleep_for(300ms);
    DWORD_PTR resultat = 0;
    SendMessageTimeoutW(fenetre, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &resultat);
}

std::wstring Texte(HWND fenetre) {
    DWORD_PTR longueur = 0;
    if (!SendMessageTimeoutW(fenetre, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &longueur))
        return L"<pas de réponse>";
    std::wstring texte(std::size_t(longueur) + 1, L'\0');
    DWORD_PTR lus = 0;
    SendMessageTimeoutW(fenetre, WM_GETTEXT, WPARAM(texte.size()),
                        reinterpret_cast<LPARAM>(texte.data()), SMTO_ABORTIFHUNG, 2000, &lus);
    texte.resize(std::size_t(lus));
    return texte;
}

HWND Focus(HWND fenetre) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(fenetre, nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}

RECT DansClient(HWND controle) {
    RECT r{};
    GetWindowRect(controle, &r);
    MapWindowPoints(HWND_DESKTOP, GetAncestor(controle, GA_ROOT), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

bool Presse(std::wstring_view texte) {
    if (!OpenClipboard(nullptr))
        return false;
    EmptyClipboard();
    HGLOBAL bloc = GlobalAlloc(GMEM_MOVEABLE, (texte.size() + 1) * sizeof(wchar_t));
    auto* dedans = static_cast<wchar_t*>(GlobalLock(bloc));
    texte.copy(dedans, texte.size());
    dedans[texte.size()] = L'\0';
    GlobalUnlock(bloc);
    const bool pose = SetClipboardData(CF_UNICODETEXT, bloc) != nullptr;
    CloseClipboard();
    return pose;
}

namespace {

// Ce que lit un lecteur d'écran qui suit les événements : sous Wine, l'objet d'un autre programme
// ne se demande pas directement en IAccessible.
template <class Lire> auto LireObjet(HWND controle, Lire lire, decltype(lire(nullptr, {})) sinon) {
    IAccessible* accessible = nullptr;
    VARIANT soi;
    VariantInit(&soi);
    if (FAILED(AccessibleObjectFromEvent(controle, DWORD(OBJID_CLIENT), CHILDID_SELF, &accessible,
                                         &soi)) ||
        !accessible)
        return sinon;
    auto lu = lire(accessible, soi);
    VariantClear(&soi);
    accessible->Release();
    return lu;
}

} // namespace

std::wstring NomLu(HWND controle) {
    return LireObjet(
        controle,
        [](IAccessible* accessible, const VARIANT& soi) {
            BSTR nom = nullptr;
            std::wstring lu = SUCCEEDED(accessible->get_accName(soi, &nom)) && nom
                                  ? std::wstring(nom, SysStringLen(nom))
                                  : std::wstring(L"<sans nom>");
            SysFreeString(nom);
            return lu;
        },
        L"<objet accessible introuvable>");
}

LONG RoleLu(HWND controle) {
    return LireObjet(
        controle,
        [](IAccessible* accessible, const VARIANT& soi) {
            VARIANT role;
            VariantInit(&role);
            const LONG lu =
                SUCCEEDED(accessible->get_accRole(soi, &role)) && role.vt == VT_I4 ? role.lVal : 0;
            VariantClear(&role);
            return lu;
        },
        LONG(0));
}

namespace {

std::vector<EcouteDescriptions::Lue> DescriptionsLues;

void CALLBACK DescriptionChangee(HWINEVENTHOOK, DWORD, HWND fenetre, LONG objet, LONG enfant, DWORD,
                                 DWORD) {
    IAccessible* accessible = nullptr;
    VARIANT qui;
    VariantInit(&qui);
    std::wstring lue = L"<objet accessible introuvable>";
    if (SUCCEEDED(
            AccessibleObjectFromEvent(fenetre, DWORD(objet), DWORD(enfant), &accessible, &qui)) &&
        accessible) {
        BSTR description = nullptr;
        lue = SUCCEEDED(accessible->get_accDescription(qui, &description)) && description
                  ? std::wstring(description, SysStringLen(description))
                  : std::wstring();
        SysFreeString(description);
        accessible->Release();
    }
    VariantClear(&qui);
    DescriptionsLues.push_back({fenetre, lue});
}

} // namespace

EcouteDescriptions::EcouteDescriptions(DWORD processus) {
    DescriptionsLues.clear();
    // Le processus nommé suffit à écarter le nôtre : avec WINEVENT_SKIPOWNPROCESS, Wine ne
    // livre plus aucun événement.
    crochet_ = SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE,
                               nullptr, &DescriptionChangee, processus, 0, WINEVENT_OUTOFCONTEXT);
}

EcouteDescriptions::~EcouteDescriptions() {
    if (crochet_)
        UnhookWinEvent(crochet_);
}

const std::vector<EcouteDescriptions::Lue>& EcouteDescriptions::Lues() const {
    return DescriptionsLues;
}
