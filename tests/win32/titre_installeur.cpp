// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lance l'installeur donné sans /S et lit son assistant, en UTF-8.
//   titre_installeur CHEMIN : écrit le titre de l'assistant, puis l'arrête sans rien installer.
//   titre_installeur CHEMIN --pages [ARGUMENTS] : passe chaque page par « Suivant » et en écrit
//   les textes (une ligne « == page » avant chacune) ; la dernière page, décochée sa case
//   « Lancer », est fermée ; rend le code de sortie de l'installeur.
//   titre_installeur CHEMIN --tel-quel ARGUMENTS : le lance avec ses arguments tels quels, sans
//   guillemets ajoutés (le « _?= » de NSIS n'en veut pas, même devant un chemin à blancs), et
//   rend son code de sortie, deux minutes au plus.

#include "tests/win32/Pilote.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <shellapi.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct Controle {
    HWND Fenetre;
    std::wstring Classe, Texte;
};

// Les contrôles visibles de l'assistant, page intérieure comprise, dans l'ordre de création.
std::vector<Controle> Controles(HWND assistant) {
    std::vector<HWND> fenetres;
    EnumChildWindows(
        assistant,
        [](HWND f, LPARAM donnee) -> BOOL {
            if (IsWindowVisible(f))
                reinterpret_cast<std::vector<HWND>*>(donnee)->push_back(f);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&fenetres));
    std::vector<Controle> controles;
    for (HWND f : fenetres) {
        wchar_t classe[64] = {};
        GetClassNameW(f, classe, 64);
        controles.push_back({f, classe, Texte(f)});
    }
    return controles;
}

HWND Page(HWND assistant) {
    return FindWindowExW(assistant, nullptr, L"#32770", nullptr);
}

bool EnCours(const std::vector<Controle>& controles) {
    for (const auto& c : controles)
        if (c.Classe == L"msctls_progress32")
            return true;
    return false;
}

int Parcourir(const Processus& installeur, HWND assistant) {
    const HWND suivant = GetDlgItem(assistant, IDOK);
    HWND vue = nullptr;
    for (int n = 0; n < 12; ++n) {
        // Une page nouvelle, prête (son bouton « Suivant » actif), hors de la page qui installe.
        std::vector<Controle> controles;
        const bool prete = Attendre(
            [&] {
                DWORD code = 0;
                if (installeur.AttendreFin(0ms, code))
                    return true;
                const HWND page = Page(assistant);
                if (!page || page == vue || !IsWindowEnabled(suivant))
                    return false;
                controles = Controles(assistant);
                return !EnCours(controles);
            },
            60s);
        DWORD code = 0;
        if (installeur.AttendreFin(0ms, code))
            return int(code);
        if (!prete) {
            std::fprintf(stderr, "l'assistant ne passe pas à la page suivante\n");
            return 1;
        }
        vue = Page(assistant);
        // La page remplit ses contrôles après s'être montrée : lue quand deux lectures
        // successives s'accordent.
        for (int i = 0; i < 20; ++i) {
            std::this_thread::sleep_for(300ms);
            auto relus = Controles(assistant);
            const bool stable = relus.size() == controles.size() &&
                                std::equal(relus.begin(), relus.end(), controles.begin(),
                                           [](const Controle& a, const Controle& b) {
                                               return a.Fenetre == b.Fenetre && a.Texte == b.Texte;
                                           });
            controles = std::move(relus);
            if (stable)
                break;
        }
        std::printf("== page\n");
        bool derniere = false;
        for (const auto& c : controles) {
            if (c.Texte.empty())
                continue;
            std::printf("%s\n", Etroit(c.Texte).c_str());
            if (c.Classe == L"Button" && c.Texte.rfind(L"Lancer ", 0) == 0) {
                derniere = true;
                SendMessageW(c.Fenetre, BM_SETCHECK, BST_UNCHECKED, 0);
            }
        }
        std::fflush(stdout);
        PostMessageW(suivant, BM_CLICK, 0, 0);
        if (derniere)
            break;
    }
    DWORD code = 1;
    if (!installeur.AttendreFin(30s, code)) {
        std::fprintf(stderr, "l'installeur ne se termine pas\n");
        return 1;
    }
    return int(code);
}

} // namespace

int main(int argc, char** argv) {
    const bool pages = argc >= 3 && std::string(argv[2]) == "--pages";
    const bool telQuel = argc >= 3 && std::string(argv[2]) == "--tel-quel";
    if (argc < 2 || (argc > 2 && !pages && !telQuel)) {
        std::fprintf(
            stderr,
            "usage : titre_installeur CHEMIN [--pages [ARGUMENTS] | --tel-quel ARGUMENTS]\n");
        return 2;
    }
    // Les arguments tels que Windows les a reçus : argv est dans la page de code ANSI.
    int n = 0;
    LPWSTR* larges = CommandLineToArgvW(GetCommandLineW(), &n);
    std::wstring arguments;
    for (int i = 3; i < n; ++i)
        arguments += (arguments.empty() ? L"" : L" ") + std::wstring(larges[i]);
    const std::wstring chemin = CheminWindows(Etroit(larges[1]));
    LocalFree(larges);
    const Processus installeur(chemin, arguments);
    if (telQuel) {
        DWORD code = 1;
        if (!installeur.Lance() || !installeur.AttendreFin(std::chrono::minutes(2), code)) {
            std::fprintf(stderr, "%s ne se lance pas ou ne se termine pas\n", argv[1]);
            return 1;
        }
        return int(code);
    }
    // Les pages de l'assistant NSIS sont des boîtes de dialogue.
    const HWND assistant = installeur.Lance() ? installeur.AttendreFenetre(L"#32770") : nullptr;
    if (!assistant) {
        std::fprintf(stderr, "%s n'ouvre pas son assistant\n", argv[1]);
        return 1;
    }
    std::printf("%s\n", Etroit(Texte(assistant)).c_str());
    std::fflush(stdout);
    return pages ? Parcourir(installeur, assistant) : 0;
}
