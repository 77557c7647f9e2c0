// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// velquin.com, posé à côté de velquin.exe : cmd prend .com avant .exe pour « velquin ». Un
// programme de la console, que cmd attend : l'aide, la version et les erreurs d'usage s'y
// écrivent avec leur code de sortie. Sinon il lance velquin.exe avec les mêmes arguments et
// rend la main aussitôt, comme le ferait velquin.exe seul.

#include "Configuration.h"
#include "runtime/Reponses.h"
#include "win32/runtime/Arguments.h"
#include "win32/runtime/Console.h"
#include "win32/runtime/Win32.h"

#include <string>

namespace {

constexpr Identite Velquin{NomProgramme, VersionProgramme, CommandeProgramme, AdresseContact};

bool Ecrire(bool surErreur, std::string_view texte) {
    return Afficher(Velquin.Nom, texte, surErreur, Secours::Aucun);
}

// velquin.exe : le même chemin que le nôtre, l'extension changée.
std::wstring Voisin() {
    std::wstring chemin(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, chemin.data(), DWORD(chemin.size()));
        if (n < chemin.size()) {
            chemin.resize(n);
            break;
        }
        chemin.resize(chemin.size() * 2);
    }
    const std::size_t point = chemin.find_last_of(L".\\/");
    if (point != std::wstring::npos && chemin[point] == L'.')
        chemin.resize(point);
    return chemin + L".exe";
}

// Ce qui suit le nom du programme dans la ligne de commande, blancs compris : velquin.exe la
// découpe lui-même, exactement comme nous l'avons lue.
std::wstring_view Arguments(std::wstring_view ligne) {
    std::size_t i = 0;
    if (!ligne.empty() && ligne.front() == L'"') {
        const std::size_t fin = ligne.find(L'"', 1);
        i = fin == std::wstring_view::npos ? ligne.size() : fin + 1;
    } else {
        while (i < ligne.size() && ligne[i] != L' ' && ligne[i] != L'\t')
            ++i;
    }
    return ligne.substr(i);
}

} // namespace

int wmain() {
    if (const auto reponse = Repondre(LireArgumentsWindows(Velquin.Commande), Velquin, AideWindows))
        return Rendre(*reponse, Velquin, &Ecrire);

    const std::wstring programme = Voisin();
    std::wstring ligne = L"\"" + programme + L"\"" + std::wstring(Arguments(GetCommandLineW()));
    STARTUPINFOW depart{};
    depart.cb = sizeof depart;
    PROCESS_INFORMATION lance{};
    if (!CreateProcessW(programme.c_str(), ligne.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &depart, &lance)) {
        Ecrire(true, std::string(Velquin.Commande) + " : impossible de lancer " +
                         std::string(Velquin.Commande) + ".exe à côté de ce programme.\n");
        return SortieEchec;
    }
    CloseHandle(lance.hThread);
    CloseHandle(lance.hProcess);
    return SortieNormale;
}
