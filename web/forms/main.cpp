// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// La page : la fenêtre principale chargée, le focus sur le premier de la tabulation, les textes
// retouchés selon le thème ; liaison.js relie alors les événements aux gestionnaires.

#include "forms/DispositionAbout.h"
#include "forms/DispositionForm1.h"
#include "web/forms/Form1.h"
#include "web/runtime/Controles.h"
#include "web/runtime/Lisibilite.h"
#include "web/runtime/Ordre.h"

#include <emscripten/bind.h>

namespace {

void ChangerTheme() {
    RetoucherTextes(DispositionForm1::Table.Controles, "Form1");
    if (!Focalisable("About", "CommandOK").isNull())
        RetoucherTextes(DispositionAbout::Table.Controles, "About");
}

// La page a changé de largeur, de police ou de pointeur : chaque fenêtre ouverte se redispose.
void Redisposer() {
    Disposer("Form1", DispositionForm1::Table);
    Disposer("About", DispositionAbout::Table);
}

} // namespace

int main() {
    ChargerForm1();
    ChangerTheme();
    // Après les couleurs, avant le focus : une seule disposition de la page au démarrage.
    Disposer("Form1", DispositionForm1::Table);
    Focalisable("Form1", DispositionForm1::Table.Tabulation.front()).call<void>("focus");
}

EMSCRIPTEN_BINDINGS(page) {
    emscripten::function("ChangerTheme", &ChangerTheme);
    emscripten::function("Redisposer", &Redisposer);
}
