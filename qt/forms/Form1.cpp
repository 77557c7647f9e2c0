// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/forms/Form1.h"

#include "calc/Unites.h"
#include "forms/DispositionForm1.h"
#include "qt/forms/OuvrirAPropos.h"
#include "qt/resources/Icone.h"
#include "qt/runtime/Accessibilite.h"
#include "qt/runtime/Controles.h"
#include "qt/runtime/Ecran.h"
#include "qt/runtime/Ordre.h"
#include "qt/runtime/Texte.h"
#include "qt/runtime/TwipsEnPixels.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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

    const Controles c(this, Table.Controles);
    Label1 = c.De<QLabel>(L("Label1"));
    Label2 = c.De<QLabel>(L("Label2"));
    Pret = c.De<QLineEdit>(L("Pret"));
    Label3 = c.De<QLabel>(L("Label3"));
    Montant = c.De<QLineEdit>(L("Montant"));
    Label4 = c.De<QLabel>(L("Label4"));
    Duree = c.De<QLineEdit>(L("Duree"));
    Multi = c.De<QComboBox>(L("Multi"));
    Command1 = c.De<QPushButton>(L("Command1"));
    Label5 = c.De<QLabel>(L("Label5"));
    Emprunt = c.De<QLineEdit>(L("Emprunt"));
    Label7 = c.De<QLabel>(L("Label7"));
    Cout = c.De<QLineEdit>(L("Cout"));
    Command2 = c.De<QPushButton>(L("Command2"));

    // Chaque contrôle est le contexte de sa propre connexion : Qt annonce aux lecteurs d'écran le
    // destinataire des signaux d'une zone ou d'un bouton comme ce qu'il commande
    // (« controller-for »), ce que la fenêtre n'est pas.
    connect(Pret, &QLineEdit::textChanged, Pret, [this] { Pret_Change(); });
    connect(Montant, &QLineEdit::textChanged, Montant, [this] { Montant_Change(); });
    connect(Duree, &QLineEdit::textChanged, Duree, [this] { Duree_Change(); });
    // Choisir un élément change aussi le champ : le champ d'abord, puis le choix, qui dit la
    // même unité.
    connect(Multi, &QComboBox::editTextChanged, Multi, [this] { Multi_Change(); });
    connect(Multi, &QComboBox::activated, Multi, [this](int indice) { Multi_Click(indice); });
    connect(Command1, &QPushButton::clicked, Command1, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, Command2, &OuvrirAPropos);

    Form_Load();
    // L'introduction posée : repliée plus étroite, c'est elle qui allonge la fenêtre.
    DisposerSurEcran(this, Table);
    Ordonner(this, Table.Tabulation);
}

void Form1::Form_Load() {
    Label1->setText(Texte(DispositionForm1::Introduction));
    for (const Unite& unite : Unites)
        Multi->addItem(Texte(unite.Nom));
}

void Form1::Pret_Change() {
    comportement_.Pret_Change(Utf8(Pret->text()));
    Montrer();
}

void Form1::Montant_Change() {
    comportement_.Montant_Change(Utf8(Montant->text()));
    Montrer();
}

void Form1::Duree_Change() {
    comportement_.Duree_Change(Utf8(Duree->text()));
    Montrer();
}

void Form1::Multi_Click(int indice) {
    comportement_.Multi_Click(Utf8(Multi->itemText(indice)));
    Montrer();
}

void Form1::Multi_Change() {
    comportement_.Multi_Change(Utf8(Multi->currentText()));
    Montrer();
}

void Form1::Command1_Click() {
    comportement_.Command1_Click();
    Montrer();
    // Un long montant se lit par son début : sa fin seule le ferait paraître mille fois plus petit.
    Emprunt->setCursorPosition(0);
    Cout->setCursorPosition(0);
}

void Form1::Montrer() {
    Emprunt->setText(Texte(comportement_.Emprunt()));
    Cout->setText(Texte(comportement_.Cout()));
    if (comportement_.Annonce().empty())
        Taire(Command1);
    else
        Annoncer(Command1, Texte(comportement_.Annonce()));
}
