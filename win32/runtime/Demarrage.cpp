// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/runtime/Demarrage.h"

#include "runtime/LigneCommande.h"
#include "win32/resources/Icone.h"
#include "win32/runtime/Boucle.h"
#include "win32/runtime/Console.h"
#include "win32/runtime/Feuille.h"
#include "win32/runtime/Lien.h"
#include "win32/runtime/Texte.h"
#include "win32/runtime/Win32.h"

#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>
#include <string>
#include <vector>

namespace {

// Les arguments tels que Windows les découpe, en UTF-8 comme argv sous Linux.
std::vector<std::string> Arguments() {
    int nombre = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &nombre);
    std::vector<std::string> lus;
    lus.reserve(std::size_t(nombre > 0 ? nombre : 0));
    for (int i = 0; i < nombre; ++i)
        lus.push_back(Etroit(arguments[i]));
    LocalFree(arguments);
    return lus;
}

} // namespace

int Demarrer(const Projet& projet, int commandeAffichage) {
    const std::vector<std::string> arguments = Arguments();
    std::vector<const char*> argv;
    argv.reserve(arguments.size());
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    const Commande commande = LireLigneCommande(int(argv.size()), argv.data(), projet.Commande);
    switch (commande.Faire) {
    case Commande::Suite::Aide:
        Afficher(TexteAide(projet.Commande, projet.Adresse), false);
        return 0;
    case Commande::Suite::Version:
        Afficher(std::string(projet.Nom) + " " + std::string(projet.Version) + "\n", false);
        return 0;
    case Commande::Suite::Erreur:
        Afficher(commande.Erreur + "\n", true);
        return 2;
    case Commande::Suite::Lancer:
        break;
    }

    // Le lien mailto: et l'image du billet passent par COM.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const INITCOMMONCONTROLSEX controles{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controles);
    EnregistrerLien(IconeProgramme(32));

    projet.OuvrirFenetreDemarrage(commandeAffichage);
    // Sans fenêtre, la boucle attendrait pour toujours.
    int code = 1;
    if (Feuille::Ouvertes() > 0)
        code = Boucle();
    else
        Afficher(std::string(projet.Nom) + " : la fenêtre principale n'a pas pu être créée.\n",
                 true);
    if (SUCCEEDED(com))
        CoUninitialize();
    return code;
}
