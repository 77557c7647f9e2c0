// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tient un fichier ouvert sans en partager l'écriture, comme un velquin.exe qui tourne sans
// fenêtre à qui demander de se fermer, jusqu'à ce qu'on l'arrête ou que le délai passe. Écrit
// « tenu » quand c'est fait. Pour l'essai de l'installeur.
//   tenir_fichier CHEMIN SECONDES

#include "tests/win32/Pilote.h"

#include <cstdio>
#include <cwchar>
#include <shellapi.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage : tenir_fichier CHEMIN SECONDES\n");
        return 2;
    }
    // Le chemin tel que Windows l'a reçu : argv est dans la page de code ANSI.
    int n = 0;
    LPWSTR* larges = CommandLineToArgvW(GetCommandLineW(), &n);
    const std::wstring chemin = CheminWindows(Etroit(larges[1]));
    const unsigned long secondes = std::wcstoul(larges[2], nullptr, 10);
    LocalFree(larges);
    const HANDLE fichier = CreateFileW(chemin.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                       OPEN_EXISTING, 0, nullptr);
    if (fichier == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "%s ne s'ouvre pas (erreur %lu)\n", argv[1], GetLastError());
        return 1;
    }
    std::printf("tenu\n");
    std::fflush(stdout);
    Sleep(DWORD(secondes * 1000));
    CloseHandle(fichier);
    return 0;
}
