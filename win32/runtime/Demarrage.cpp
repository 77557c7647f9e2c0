// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/runtime/Demarrage.h"

#include "win32/resources/Icone.h"
#include "win32/runtime/Arguments.h"
#include "win32/runtime/Boucle.h"
#include "win32/runtime/Console.h"
#include "win32/runtime/FenetreDeTable.h"
#include "win32/runtime/Lien.h"
#include "win32/runtime/Win32.h"

#include <objbase.h>
#include <string>

int Demarrer(const Projet& projet, int etatInitial) {
    if (const auto reponse =
            Repondre(LireArgumentsWindows(projet.Executable), projet, AideWindows)) {
        // Lancé depuis l'Explorateur, seule une boîte montre l'aide ; mais une sortie qui a
        // refusé le texte ne se rattrape pas par une boîte, qui ferait attendre un script.
        bool refuse = false;
        return Rendre(*reponse, projet, [&](bool surErreur, std::string_view texte) {
            const bool ecrit =
                Afficher(projet.Nom, texte, surErreur, refuse ? Secours::Aucun : Secours::Boite);
            refuse = refuse || !ecrit;
            return ecrit;
        });
    }

    // Le lien mailto: et l'image du billet passent par COM.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    EnregistrerLien(IconeProgramme(32));

    projet.OuvrirFenetreDemarrage(etatInitial);
    // Sans fenêtre, la boucle attendrait pour toujours.
    int code = SortieEchec;
    if (FenetreDeTable::Ouvertes() > 0)
        code = Boucle();
    else
        Afficher(projet.Nom,
                 std::string(projet.Nom) + " : la fenêtre principale n'a pas pu être créée.\n",
                 true, Secours::Boite);
    if (SUCCEEDED(com))
        CoUninitialize();
    return code;
}
