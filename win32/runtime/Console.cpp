// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/runtime/Console.h"

#include "win32/runtime/Texte.h"
#include "win32/runtime/Win32.h"

namespace {

bool Utilisable(HANDLE sortie) {
    return sortie && sortie != INVALID_HANDLE_VALUE && GetFileType(sortie) != FILE_TYPE_UNKNOWN;
}

bool Ecrire(HANDLE sortie, std::string_view texte) {
    DWORD mode = 0;
    DWORD ecrits = 0;
    if (GetConsoleMode(sortie, &mode)) {
        const std::wstring large = Large(texte);
        return WriteConsoleW(sortie, large.data(), DWORD(large.size()), &ecrits, nullptr) != 0;
    }
    // Un fichier ou un tube : les octets UTF-8, comme sous Linux.
    return WriteFile(sortie, texte.data(), DWORD(texte.size()), &ecrits, nullptr) != 0 &&
           ecrits == texte.size();
}

bool EcrireConsole(std::string_view texte) {
    HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, 0, nullptr);
    const bool ecrit = Utilisable(console) && Ecrire(console, texte);
    if (console != INVALID_HANDLE_VALUE)
        CloseHandle(console);
    return ecrit;
}

// Un service ou une session sans bureau visible : une boîte n'y serait vue de personne et
// bloquerait le programme.
bool BureauVisible() {
    USEROBJECTFLAGS drapeaux{};
    HWINSTA station = GetProcessWindowStation();
    return station &&
           GetUserObjectInformationW(station, UOI_FLAGS, &drapeaux, sizeof drapeaux, nullptr) &&
           (drapeaux.dwFlags & WSF_VISIBLE) != 0;
}

} // namespace

bool Afficher(std::string_view titre, std::string_view texte, bool erreur, Secours secours) {
    HANDLE sortie = GetStdHandle(erreur ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (Utilisable(sortie))
        return Ecrire(sortie, texte);
    if (GetConsoleWindow())
        return EcrireConsole(texte);
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        const bool ecrit = EcrireConsole(texte);
        FreeConsole();
        return ecrit;
    }
    if (secours == Secours::Aucun || !BureauVisible())
        return false;
    const std::wstring large = Large(texte);
    MessageBoxW(nullptr, large.c_str(), Large(titre).c_str(),
                MB_OK | (erreur ? MB_ICONERROR : MB_ICONINFORMATION));
    return true;
}
