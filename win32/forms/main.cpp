// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Configuration.h"
#include "win32/forms/Form1.h"
#include "win32/runtime/Demarrage.h"
#include "win32/runtime/Win32.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int commandeAffichage) {
    const Projet velquin{{NomProgramme, VersionProgramme, CommandeProgramme, AdresseContact},
                         &Form1::Ouvrir};
    return Demarrer(velquin, commandeAffichage);
}
