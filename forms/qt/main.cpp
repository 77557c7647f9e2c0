// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Configuration.h"
#include "forms/qt/Form1.h"
#include "resources/qt/Icone.h"
#include "runtime/qt/Demarrage.h"

// Fills a Projet with the program's constants and a lambda that makes a new Form1 at each call,
// then hands it to Demarrer with the command line and returns its result.
int main(int argc, char** argv) {
    const Projet velquin{NomProgramme,
                         VersionProgramme,
                         IdentifiantBureau,
                         CommandeProgramme,
                         AdresseContact,
                         IconeProgramme,
                         []() -> std::unique_ptr<QWidget> { return std::make_unique<Form1>(); }};
    return Demarrer(argc, argv, velquin);
}
