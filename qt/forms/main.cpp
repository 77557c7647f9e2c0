// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Configuration.h"
#include "qt/forms/Form1.h"
#include "qt/runtime/Demarrage.h"

// Gathers the program's identity and a function that builds the main window into a Projet, then
// returns Demarrer's result as the exit code.
int main(int argc, char** argv) {
    const Projet velquin{{NomProgramme, VersionProgramme, CommandeProgramme, AdresseContact},
                         IdentifiantBureau,
                         []() -> std::unique_ptr<QWidget> { return std::make_unique<Form1>(); }};
    return Demarrer(argc, argv, velquin);
}
