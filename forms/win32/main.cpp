// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Configuration.h"
#include "forms/win32/Form1.h"
#include "runtime/win32/Demarrage.h"
#include "runtime/win32/Win32.h"

// Gathers the program's constants and a pointer to Form1::Ouvrir in a Projet, then returns what
// Demarrer yields for it and the show command.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int commandeAffichage) {
    const Projet velquin{NomProgramme, VersionProgramme, CommandeProgramme, AdresseContact,
                         &Form1::Ouvrir};
    return Demarrer(velquin, commandeAffichage);
}
