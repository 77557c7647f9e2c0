// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/forms/Form1.h"

#include "calc/Unites.h"
#include "forms/DispositionForm1.h"
#include "qt/forms/OuvrirAPropos.h"
#include "qt/resources/Icone.h"
#include "qt/runtime/Accessibilite.h"
#include "qt/runtime/Bouton.h"
#include "qt/runtime/ChoixParListe.h"
#include "qt/runtime/Etiquette.h"
#include "qt/runtime/Ordre.h"
#include "qt/runtime/Placer.h"
#include "qt/runtime/Texte.h"
#include "qt/runtime/TwipsEnPixels.h"
#include "qt/runtime/Zone.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr const auto& Table = DispositionForm1::Table;

consteval const Controle& L(std::string_view nom) {
    return Ligne(Table.Controles, nom);
}

} // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent) {
    DeclarerAccessibilite();
    // Des textes français, placés au twip : « -reverse » n'en retourne ni le sens ni la place.
    setLayoutDirection(Qt::LeftToRight);
    setWindowTitle(Texte(Table.Titre));
    setWindowIcon(IconeProgramme());
    resize(EnPixels(Table.Client));

    Label1 = Etiquette(this, L("Label1"));
    Label2 = Etiquette(this, L("Label2"));
    Pret = Zone(this, L("Pret"), Label2);
    Label3 = Etiquette(this, L("Label3"));
    Montant = Zone(this, L("Montant"), Label3);
    Label4 = Etiquette(this, L("Label4"));
    Duree = Zone(this, L("Duree"), Label4);
    Multi = ChoixParListe(this, L("Multi"));
    // Son élément courant reste sa valeur ; le nom dit à quoi sert la liste.
    Multi->setAccessibleName(Texte(L("Multi").NomAccessible));
    Command1 = Bouton(this, L("Command1"));
    Label5 = Etiquette(this, L("Label5"));
    Emprunt = Zone(this, L("Emprunt"), Label5);
    Label7 = Etiquette(this, L("Label7"));
    Cout = Zone(this, L("Cout"), Label7);
    Command2 = Bouton(this, L("Command2"));

    // Chaque contrôle est le contexte de sa propre connexion : Qt annonce aux lecteurs d'écran le
    // destinataire des signaux d'une zone ou d'un bouton comme ce qu'il commande
    // (« controller-for »), ce que la fenêtre n'est pas.
    connect(Pret, &QLineEdit::textChanged, Pret, [this] { Pret_Change(); });
    connect(Montant, &QLineEdit::textChanged, Montant, [this] { Montant_Change(); });
    connect(Duree, &QLineEdit::textChanged, Duree, [this] { Duree_Change(); });
    connect(Multi, &QComboBox::activated, Multi, [this] { Multi_Click(); });
    connect(Command1, &QPushButton::clicked, Command1, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, Command2, &OuvrirAPropos);

    Form_Load();
    Ordonner(this, Table.Tabulation);
}

void Form1::Form_Load() {
    Label1->setText(Texte(DispositionForm1::Introduction));
    for (const Unite& unite : Unites)
        Multi->addItem(Texte(unite.Nom));
}

void Form1::Pret_Change() {
    calcul_.ChangerTaux(Utf8(Pret->text()));
    ViderResultats();
}

void Form1::Montant_Change() {
    calcul_.ChangerMensualite(Utf8(Montant->text()));
    ViderResultats();
}

void Form1::Duree_Change() {
    calcul_.ChangerDuree(Utf8(Duree->text()));
    ViderResultats();
}

void Form1::Multi_Click() {
    calcul_.ChoisirUnite(Utf8(Multi->currentText()));
    ViderResultats();
}

void Form1::Command1_Click() {
    const Resultats r = calcul_.Calculer();
    Emprunt->setText(Texte(r.Emprunt));
    Cout->setText(Texte(r.Cout));
    // Un long montant se lit par son début : sa fin seule le ferait paraître mille fois plus petit.
    Emprunt->setCursorPosition(0);
    Cout->setCursorPosition(0);
    // Le lecteur d'écran dit ce qui change là où est le focus : sans cela, il ne dirait rien des
    // deux zones de résultat.
    Annoncer(Command1, r.Cout.empty() ? Emprunt->text()
                                      : Label5->text() + u' ' + Emprunt->text() + u" ; "_s +
                                            Label7->text() + u' ' + Cout->text());
}

void Form1::ViderResultats() {
    Emprunt->clear();
    Cout->clear();
    Taire(Command1);
}
