// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lance l'installeur donné sans /S, attend sa fenêtre d'assistant, en écrit le titre en UTF-8
// et l'arrête sans rien installer. Pour vérifier la langue de l'installeur.
//   titre_installeur CHEMIN

#include "tests/win32/Pilote.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage : titre_installeur CHEMIN\n");
        return 2;
    }
    const Processus installeur(CheminWindows(argv[1]));
    // Les pages de l'assistant NSIS sont des boîtes de dialogue.
    const HWND assistant = installeur.Lance() ? installeur.AttendreFenetre(L"#32770") : nullptr;
    if (!assistant) {
        std::fprintf(stderr, "%s n'ouvre pas son assistant\n", argv[1]);
        return 1;
    }
    std::printf("%s\n", Etroit(Texte(assistant)).c_str());
    return 0;
}
