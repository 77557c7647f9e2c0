// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/ComportementForm1.h"

#include "calc/Unites.h"
#include "forms/DispositionForm1.h"

void ComportementForm1::Pret_Change(std::string_view texte) {
    calcul_.ChangerTaux(texte);
    ViderResultats();
}

void ComportementForm1::Montant_Change(std::string_view texte) {
    calcul_.ChangerMensualite(texte);
    ViderResultats();
}

void ComportementForm1::Duree_Change(std::string_view texte) {
    calcul_.ChangerDuree(texte);
    ViderResultats();
}

void ComportementForm1::Multi_Click(std::string_view texte) {
    calcul_.ChoisirUnite(texte);
    uniteIllisible_ = false;
    ViderResultats();
}

// Un résultat ne reste jamais à côté d'une unité qu'il n'a pas comptée : une unité tapée (la
// casse et les blancs autour mis à part) est choisie, tout autre texte refuse le calcul.
void ComportementForm1::Multi_Change(std::string_view texte) {
    const Unite* unite = UniteTapee(texte);
    uniteIllisible_ = unite == nullptr;
    if (unite != nullptr)
        calcul_.ChoisirUnite(unite->Nom);
    ViderResultats();
}

void ComportementForm1::Command1_Click() {
    resultats_ =
        uniteIllisible_ ? Resultats{std::string(Message::UniteIllisible), {}} : calcul_.Calculer();
    // Le lecteur d'écran dit ce qui change là où est le focus : sans cela, il ne dirait rien des
    // deux zones de résultat.
    if (resultats_.Cout.empty()) {
        annonce_ = resultats_.Emprunt;
        return;
    }
    using DispositionForm1::Table;
    annonce_ = std::string(Ligne(Table.Controles, "Label5").Texte) + ' ' + resultats_.Emprunt +
               " ; " + std::string(Ligne(Table.Controles, "Label7").Texte) + ' ' + resultats_.Cout;
}

void ComportementForm1::ViderResultats() {
    resultats_ = {};
    annonce_.clear();
}
