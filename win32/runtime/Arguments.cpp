// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/runtime/Arguments.h"

#include "win32/runtime/ALaDemande.h"
#include "win32/runtime/Texte.h"

#include <algorithm>
#include <shellapi.h>
#include <string>
#include <vector>

namespace {

// Le nom du programme en tête de la ligne, comme CommandLineToArgvW le coupe : entre guillemets
// jusqu'au suivant, sinon jusqu'au premier blanc. Rien après lui que des blancs : pas d'argument.
bool SansArgument(std::wstring_view ligne, std::wstring& programme) {
    std::size_t fin = 0;
    if (!ligne.empty() && ligne.front() == L'"') {
        fin = ligne.find(L'"', 1);
        programme =
            ligne.substr(1, fin == std::wstring_view::npos ? std::wstring_view::npos : fin - 1);
        fin = fin == std::wstring_view::npos ? ligne.size() : fin + 1;
    } else {
        fin = std::min(ligne.find_first_of(L" \t"), ligne.size());
        programme = ligne.substr(0, fin);
    }
    return ligne.find_first_not_of(L" \t", fin) == std::wstring_view::npos;
}

} // namespace

LigneCommande LireArgumentsWindows(std::string_view executable) {
    // Presque toujours lancé sans argument : shell32 et son découpage ne se chargent alors pas.
    std::vector<std::string> lus;
    const std::wstring_view ligne = GetCommandLineW();
    std::wstring programme;
    if (SansArgument(ligne, programme)) {
        lus.push_back(Utf8(programme));
    } else {
        using Decouper = LPWSTR* WINAPI(LPCWSTR, int*);
        static Decouper* const decouper =
            ALaDemande<Decouper>(L"shell32.dll", "CommandLineToArgvW");
        int nombre = 0;
        LPWSTR* arguments = decouper ? decouper(ligne.data(), &nombre) : nullptr;
        lus.reserve(std::size_t(nombre > 0 ? nombre : 0));
        for (int i = 0; i < nombre; ++i)
            lus.push_back(i > 0 && std::wstring_view(arguments[i]) == L"/?" ? "--help"
                                                                            : Utf8(arguments[i]));
        LocalFree(arguments);
    }
    std::vector<const char*> argv;
    argv.reserve(lus.size());
    for (const std::string& argument : lus)
        argv.push_back(argument.c_str());
    return LireLigneCommande(int(argv.size()), argv.data(), executable);
}
