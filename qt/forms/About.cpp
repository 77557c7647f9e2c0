// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/forms/About.h"

#include "forms/DispositionAbout.h"
#include "forms/Pixels.h"
#include "qt/resources/Billet.h"
#include "qt/resources/Icone.h"
#include "qt/runtime/Accessibilite.h"
#include "qt/runtime/Controles.h"
#include "qt/runtime/Ecran.h"
#include "qt/runtime/Lien.h"
#include "qt/runtime/Messagerie.h"
#include "qt/runtime/Ordre.h"
#include "qt/runtime/Texte.h"
#include "qt/runtime/TwipsEnPixels.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr const auto& Table = DispositionAbout::Table;

// Being consteval, each lookup is done while compiling: the name must be a constant, and no search
// remains at run time.
consteval const Controle& L(std::string_view nom) {
    return Ligne(Table.Controles, nom);
}

// Le billet tel que le montre sa boîte, selon la règle des trois ailes : en pixels indépendants,
// 96 au pouce, où il garde sa taille ; Qt le met ensuite à la densité de l'écran.
QPixmap BilletDansSaBoite() {
    QPixmap billet = ChargerBillet();
    const TaillePixels naturelle{billet.width(), billet.height()};
    const RectanglePixels boite = EnPixels(L("Picture1").Cadre, PppReference);
    const ImagePeinte dans =
        ImageDansBoite(naturelle, {boite.Largeur, boite.Hauteur}, PppReference);
    if (dans.Peinte != naturelle)
        billet = billet.scaled(dans.Peinte.Largeur, dans.Peinte.Hauteur, Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
    return billet.copy(0, 0, dans.Visible.Largeur, dans.Visible.Hauteur);
}

} // namespace

About::About() {
    const Controles c(this, Table.Controles);
    Picture1 = c.De<QLabel>(L("Picture1"));
    Label1 = c.De<QLabel>(L("Label1"));
    Label2 = c.De<QLabel>(L("Label2"));
    Label3 = c.De<QLabel>(L("Label3"));
    Label4 = c.De<QLabel>(L("Label4"));
    Label5 = c.De<Lien>(L("Label5"));
    Label6 = c.De<QLabel>(L("Label6"));
    CommandOK = c.De<QPushButton>(L("CommandOK"));
    DeclarerAccessibilite();
    // Des textes français, placés au twip : « -reverse » n'en retourne ni le sens ni la place.
    setLayoutDirection(Qt::LeftToRight);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Texte(Table.Titre));
    setWindowIcon(IconeProgramme());
    resize(EnPixels(Table.Client));

    Picture1->setPixmap(BilletDansSaBoite());
    DisposerSurEcran(this, Table);

    Ordonner(this, Table.Tabulation);

    // Le contrôle pour contexte, comme dans Form1 : la fenêtre n'est pas ce qu'il commande.
    connect(Label5, &Lien::Ouvert, Label5, [this] { Label5_Click(); });
    connect(CommandOK, &QPushButton::clicked, CommandOK, [this] { close(); });
}

// Lets the platform's cancel key, usually Escape, close the window like CommandOK does; other keys
// keep QWidget's handling.
void About::keyPressEvent(QKeyEvent* evenement) {
    if (evenement->matches(QKeySequence::Cancel))
        close();
    else
        QWidget::keyPressEvent(evenement);
}

void About::Label5_Click() {
    // Uses the address from the table's row, not the text currently shown by the control.
    EcrireA(this, L("Label5").Texte, DispositionAbout::MessageSansMessagerie);
}
