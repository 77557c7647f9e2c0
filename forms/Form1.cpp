// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Form1.h"

#include "calc/Unites.h"
#include "forms/Accessibilite.h"
#include "forms/Bouton.h"
#include "forms/Controle.h"
#include "forms/Etiquette.h"
#include "forms/ListeUnites.h"
#include "forms/OuvrirAPropos.h"
#include "forms/Texte.h"
#include "resources/qt/Icone.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace {

// Builds the loan window and carries data between its fields and calcul_. The constructor places
// the controls from the table, connects their signals, then has Form_Load fill in the introduction
// and the units. Each change of an input is handed to calcul_ at once and empties both results, so
// no result stays on show beside inputs it was not computed from. Only Command1_Click computes,
// from what calcul_ has already received.
constexpr Police Arial12{"Arial", 12};
constexpr Couleur JauneClair = 0x00C0FFFF;
constexpr Couleur BleuFonce = 0x00C00000;

// In twips, which EnPixels turns into a client area of 700 by 319 pixels.
constexpr int LargeurClient = 10500, HauteurClient = 4785;

// clang-format off
constexpr std::array Disposition{
    Controle{"Label1",   {240, 120, 9975, 1095}, Arial12, BleuFonce, JauneClair},
    Controle{"Label2",   {240, 1560, 3135, 255}, Arial12},
    Controle{"Pret",     {3600, 1440, 975, 390}, Arial12},
    Controle{"Label3",   {240, 2160, 3135, 255}, Arial12},
    Controle{"Montant",  {3600, 2040, 2295, 390}, Arial12},
    Controle{"Label4",   {240, 2640, 2295, 255}, Arial12},
    Controle{"Duree",    {3600, 2520, 1095, 390}, Arial12},
    Controle{"Multi",    {4920, 2520, 1695, 390}, Arial12},
    Controle{"Command1", {360, 3120, 9495, 375}, Arial12, {}, JauneClair},
    Controle{"Label5",   {360, 3840, 3615, 255}, Arial12},
    Controle{"Emprunt",  {4080, 3720, 2895, 390}, Arial12},
    Controle{"Label7",   {1440, 4320, 2535, 375}, Arial12},
    Controle{"Cout",     {4080, 4200, 2895, 390}, Arial12},
    Controle{"Command2", {8040, 3960, 2055, 495}, Arial12},
};
// clang-format on

constexpr char Introduction[] =
    "   Vous voulez acheter de l'immobilier, une voiture ou une belle paire de chaussures. "
    "Vous connaissez le taux brut du marché (sans les frais de dossiers et d'assurances). "
    "Vous savez velquin vous voulez mettre par mois et pendant velquin de mois ou d'années, "
    "alors utilisez ce programme pour savoir velquin vous pouvez emprunter pour votre achat !";

// Creates a field whose accessible name comes from its label. The text is read once, here, so the
// label must already exist with its final text; changing it later does not change the name.
QLineEdit* Zone(QWidget* fenetre, const Controle& ligne, const QLabel* etiquette) {
    auto* zone = Creer<QLineEdit>(fenetre, ligne);
    zone->setAccessibleName(NomAccessible(etiquette->text()));
    return zone;
}

} // namespace

// The order matters: each label comes before the field named after it, and all the controls exist
// before the tab order and the connections use them.
Form1::Form1(QWidget* parent)
    : QWidget(parent) {
    DeclarerAccessibilite();
    setWindowTitle(QStringLiteral("Velquin"));
    setWindowIcon(IconeProgramme());
    resize(EnPixels(LargeurClient, HauteurClient));

    // The text stays empty until Form_Load. The alignment and word wrap must be set after this
    // call, because Habiller aligns the label to the top left.
    Label1 = Etiquette(this, Ligne(Disposition, "Label1"), "");
    // Quatre lignes repliées de Liberation Sans dépassent un peu la boîte : on sacrifie
    // l'interligne vide au-dessus de la première plutôt que les jambages de la dernière.
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    Label1->setWordWrap(true);
    Label2 = Etiquette(this, Ligne(Disposition, "Label2"), "Taux du marché en % l'an");
    Pret = Zone(this, Ligne(Disposition, "Pret"), Label2);
    Label3 = Etiquette(this, Ligne(Disposition, "Label3"), "Montant de votre mensualité");
    Montant = Zone(this, Ligne(Disposition, "Montant"), Label3);
    Label4 = Etiquette(this, Ligne(Disposition, "Label4"), "Durée de l'emprunt");
    Duree = Zone(this, Ligne(Disposition, "Duree"), Label4);
    Multi = ListeUnites(this, Ligne(Disposition, "Multi"));
    // Son élément courant reste sa valeur ; le nom dit à quoi sert la liste.
    Multi->setAccessibleName(QStringLiteral("Unité de la durée"));
    Command1 = Bouton(this, Ligne(Disposition, "Command1"), "Velquin puis-je emprunter ?");
    Label5 = Etiquette(this, Ligne(Disposition, "Label5"), "Je peux emprunter la somme de :");
    Emprunt = Zone(this, Ligne(Disposition, "Emprunt"), Label5);
    Label7 = Etiquette(this, Ligne(Disposition, "Label7"), "Coût total des intérêts :");
    Cout = Zone(this, Ligne(Disposition, "Cout"), Label7);
    Command2 = Bouton(this, Ligne(Disposition, "Command2"), "A Propos");

    // Each call puts its second control just after its first, so the calls form a chain and must
    // stay in this order. A control added in the middle needs the pair around it split in two.
    setTabOrder(Command1, Pret);
    setTabOrder(Pret, Montant);
    setTabOrder(Montant, Duree);
    setTabOrder(Duree, Multi);
    setTabOrder(Multi, Emprunt);
    setTabOrder(Emprunt, Cout);
    setTabOrder(Cout, Command2);

    // textChanged fires for changes made by code as well as by typing. Emprunt and Cout are not
    // connected, so filling or clearing them sets off no handler.
    connect(Pret, &QLineEdit::textChanged, this, &Form1::Pret_Change);
    connect(Montant, &QLineEdit::textChanged, this, &Form1::Montant_Change);
    connect(Duree, &QLineEdit::textChanged, this, &Form1::Duree_Change);
    // activated comes only from a choice by the user, not from items added or selected by code.
    connect(Multi, &QComboBox::activated, this, &Form1::Multi_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    // The slot is a free function; passing this as context ends the connection when the window is
    // destroyed.
    connect(Command2, &QPushButton::clicked, this, &OuvrirAPropos);

    // Multi is already connected, but filling it does not call Multi_Click: calcul_ keeps the unit
    // it started with until the user picks one.
    Form_Load();
    Command1->setFocus();
}

void Form1::Form_Load() {
    Label1->setText(QString::fromUtf8(Introduction));
    // The list follows the order of Unites, and the names shown are the very texts Multi_Click
    // later passes to ChoisirUnite.
    for (const Unite& unite : Unites)
        Multi->addItem(Texte(unite.Nom));
}

// Passes the text on as typed, in UTF-8, even when it is empty or half written; nothing is checked
// here.
void Form1::Pret_Change() {
    calcul_.ChangerTaux(Pret->text().toStdString());
    ViderResultats();
}

void Form1::Montant_Change() {
    calcul_.ChangerMensualite(Montant->text().toStdString());
    ViderResultats();
}

void Form1::Duree_Change() {
    calcul_.ChangerDuree(Duree->text().toStdString());
    ViderResultats();
}

void Form1::Multi_Click() {
    calcul_.ChoisirUnite(Multi->currentText().toStdString());
    ViderResultats();
}

// Does not read the input fields again: the handlers above have already stored their contents in
// calcul_. Both results arrive as text and are shown as they are.
void Form1::Command1_Click() {
    const Resultats r = calcul_.Calculer();
    Emprunt->setText(QString::fromStdString(r.Emprunt));
    Cout->setText(QString::fromStdString(r.Cout));
    // Un long montant se lit par son début : sa fin seule le ferait paraître mille fois plus petit.
    Emprunt->setCursorPosition(0);
    Cout->setCursorPosition(0);
}

// Called after every input change; the results stay empty until the next click on Command1.
void Form1::ViderResultats() {
    Emprunt->clear();
    Cout->clear();
}
