// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/forms/About.h"

#include "forms/DispositionAbout.h"
#include "forms/LienCourriel.h"
#include "web/runtime/Controles.h"
#include "web/runtime/Document.h"
#include "web/runtime/Lisibilite.h"
#include "web/runtime/Ordre.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <string>

using DispositionAbout::Table;
using emscripten::val;

namespace {

constexpr std::string_view Nom = "About";

void CommandOK_Click() {
    FermerAPropos();
}

} // namespace

void OuvrirAPropos() {
    // Une seule fenêtre : la même, montrée à nouveau.
    if (val ouverte = Trouver(Nom); !ouverte.isNull()) {
        Focalisable(Nom, Table.Tabulation.front()).call<void>("focus");
        return;
    }
    CreerFenetre(Nom, Table, "dialog");
    val lien = Trouver(Identifiant(Nom, "Label5"));
    lien.set("href", LienCourriel(AdresseContact));
    lien.set("draggable", false);
    RetoucherTextes(Table.Controles, Nom);
    Disposer(Nom, Table);
    Focalisable(Nom, Table.Tabulation.front()).call<void>("focus");
}

void FermerAPropos() {
    val ouverte = Trouver(Nom);
    if (ouverte.isNull())
        return;
    // Le focus revient au bouton qui l'a ouverte plutôt que de se perdre dans la page.
    val ouvrir = Trouver("Form1_Command2");
    ouverte.call<void>("remove");
    if (!ouvrir.isNull())
        ouvrir.call<void>("focus");
}

EMSCRIPTEN_BINDINGS(about) {
    emscripten::function("CommandOK_Click", &CommandOK_Click);
    emscripten::function("FermerAPropos", &FermerAPropos);
}
