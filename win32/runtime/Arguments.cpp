// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/runtime/Arguments.h"

#include "win32/runtime/Texte.h"
#include "win32/runtime/Win32.h"

#include <shellapi.h>
#include <string>
#include <vector>

// Turns the process's wide command line into a narrow argv, rewriting the Windows help switch, and
// leaves its interpretation to LireLigneCommande.
Commande LireArgumentsWindows(std::string_view commande) {
    int nombre = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &nombre);
    std::vector<std::string> lus;
    lus.reserve(std::size_t(nombre > 0 ? nombre : 0));
    for (int i = 0; i < nombre; ++i)
        lus.push_back(i > 0 && std::wstring_view(arguments[i]) == L"/?" ? "--help"
                                                                        : Etroit(arguments[i]));
    LocalFree(arguments);
    std::vector<const char*> argv;
    argv.reserve(lus.size());
    // Pointers are taken only once lus is complete: a later reallocation could move the strings
    // and leave argv dangling.
    for (const std::string& argument : lus)
        argv.push_back(argument.c_str());
    return LireLigneCommande(int(argv.size()), argv.data(), commande);
}
