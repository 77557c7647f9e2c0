// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lance le velquin.exe donné, attend sa fenêtre principale, la ferme comme un utilisateur et
// vérifie que le programme se termine avec le code 0. Pour l'essai de l'installeur.
//   demarre_velquin CHEMIN

#include "tests/win32/Pilote.h"
#include "win32/runtime/Identifiants.h"

#include <cstdio>

int main(int argc, char** argv) {
    using namespace std::chrono_literals;
    if (argc != 2) {
        std::fprintf(stderr, "usage : demarre_velquin CHEMIN\n");
        return 2;
    }
    const Processus velquin(CheminWindows(argv[1]));
    if (!velquin.Lance()) {
        std::fprintf(stderr, "%s ne se lance pas\n", argv[1]);
        return 1;
    }
    const HWND form1 = velquin.AttendreFenetre(ClasseForm1);
    if (!form1) {
        std::fprintf(stderr, "%s n'ouvre pas sa fenêtre principale\n", argv[1]);
        return 1;
    }
    PostMessageW(form1, WM_CLOSE, 0, 0);
    DWORD code = 1;
    if (!velquin.AttendreFin(10s, code)) {
        std::fprintf(stderr, "%s continue après la fermeture de sa fenêtre\n", argv[1]);
        return 1;
    }
    if (code != 0) {
        std::fprintf(stderr, "%s se termine avec le code %lu\n", argv[1], code);
        return 1;
    }
    return 0;
}
