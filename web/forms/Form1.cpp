// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/forms/Form1.h"

#include "calc/Unites.h"
#include "forms/ComportementForm1.h"
#include "forms/DispositionForm1.h"
#include "web/forms/About.h"
#include "web/runtime/Balises.h"
#include "web/runtime/Controles.h"
#include "web/runtime/Document.h"
#include "web/runtime/Liste.h"
#include "web/runtime/Saisie.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <string>

using DispositionForm1::Table;
using emscripten::val;

namespace {

constexpr std::string_view Nom = "Form1";

ComportementForm1& Comportement() {
    static ComportementForm1 comportement;
    return comportement;
}

val Zone(std::string_view controle) {
    return Trouver(Identifiant(Nom, controle));
}

void EcrireResultats() {
    Zone("Emprunt").set("value", Comportement().Emprunt());
    Zone("Cout").set("value", Comportement().Cout());
    // Une annonce vide ne dit rien ; la même deux fois de suite doit être redite.
    val annonce = Zone("Annonce");
    annonce.set("textContent", std::string());
    annonce.set("textContent", Comportement().Annonce());
}

// Chaque entrée garde son dernier texte accepté, pour refuser un collage trop long.
template <void (ComportementForm1::*Gestionnaire)(std::string_view)>
void Entree(std::string_view controle, std::string& precedent, const std::string& texte) {
    val zone = Zone(controle);
    if (!AccepterSaisie(zone, texte, precedent))
        return;
    (Comportement().*Gestionnaire)(texte);
    EcrireResultats();
}

void Pret_Change(const std::string& texte) {
    static std::string precedent;
    Entree<&ComportementForm1::Pret_Change>("Pret", precedent, texte);
}

void Montant_Change(const std::string& texte) {
    static std::string precedent;
    Entree<&ComportementForm1::Montant_Change>("Montant", precedent, texte);
}

void Duree_Change(const std::string& texte) {
    static std::string precedent;
    Entree<&ComportementForm1::Duree_Change>("Duree", precedent, texte);
}

void Multi_Change(const std::string& texte) {
    static std::string precedent = std::string(Unites.front().Nom);
    val champ = Trouver(Identifiant(Nom, "Multi_Champ"));
    if (!AccepterSaisie(champ, texte, precedent))
        return;
    Comportement().Multi_Change(texte);
    EcrireResultats();
}

void Multi_Click(const std::string& texte) {
    Trouver(Identifiant(Nom, "Multi_Champ")).set("value", texte);
    Comportement().Multi_Click(texte);
    EcrireResultats();
}

void Command1_Click() {
    Comportement().Command1_Click();
    EcrireResultats();
}

void Command2_Click() {
    OuvrirAPropos();
}

} // namespace

void ChargerForm1() {
    FenetreWeb fenetre = CreerFenetre(Nom, Table, "region");
    Zone("Label1").set("textContent", std::string(DispositionForm1::Introduction));
    const std::string multi = Identifiant(Nom, "Multi");
    for (const Unite& unite : Unites)
        AjouterElement(multi, unite.Nom);
    Trouver(multi + "_Champ").set("value", std::string(Unites.front().Nom));
    for (std::string_view entree : {"Pret", "Montant", "Duree"})
        Attribut(Zone(entree), "inputmode", "decimal");
    Balises annonce;
    annonce.Ouvrir("div", Identifiant(Nom, "Annonce"))
        .Attribut("class", "annonce")
        .Attribut("aria-live", "polite")
        .Fermer("div");
    fenetre.Client.call<void>("insertAdjacentHTML", std::string("beforeend"), annonce.Html());
}

EMSCRIPTEN_BINDINGS(form1) {
    emscripten::function("Pret_Change", &Pret_Change);
    emscripten::function("Montant_Change", &Montant_Change);
    emscripten::function("Duree_Change", &Duree_Change);
    emscripten::function("Multi_Change", &Multi_Change);
    emscripten::function("Multi_Click", &Multi_Click);
    emscripten::function("Command1_Click", &Command1_Click);
    emscripten::function("Command2_Click", &Command2_Click);
}
