// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lance l'installeur donné sans /S, attend la première boîte qu'il montre, en écrit les textes
// en UTF-8 (une ligne chacun), la valide par Entrée comme un utilisateur, puis écrit le code de
// sortie de l'installeur. Pour relire ce qu'il dit quand il refuse.
//   boite_installeur CHEMIN

#include "tests/win32/Pilote.h"

#include <cstdio>

namespace {

BOOL CALLBACK Ecrire(HWND enfant, LPARAM) {
    wchar_t classe[32] = {};
    GetClassNameW(enfant, classe, 32);
    const std::wstring texte = TexteDe(enfant);
    if (std::wstring_view(classe) == L"Static" && !texte.empty())
        std::printf("%s\n", Utf8(texte).c_str());
    return TRUE;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage : boite_installeur CHEMIN\n");
        return 2;
    }
    using namespace std::chrono_literals;
    const Processus installeur(CheminWindows(argv[1]));
    const HWND boite = installeur.Lance() ? installeur.AttendreFenetre(L"#32770") : nullptr;
    if (!boite) {
        std::fprintf(stderr, "%s ne montre aucune boîte\n", argv[1]);
        return 1;
    }
    std::printf("%s\n", Utf8(TexteDe(boite)).c_str());
    EnumChildWindows(boite, &Ecrire, 0);
    std::fflush(stdout);
    if (!PremierPlan(boite))
        return 1;
    Touche(VK_RETURN);
    DWORD code = 0;
    if (!installeur.AttendreFin(10s, code)) {
        std::fprintf(stderr, "l'installeur tourne encore après la boîte\n");
        return 1;
    }
    std::printf("code %lu\n", static_cast<unsigned long>(code));
    return 0;
}
