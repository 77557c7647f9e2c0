// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/About.h"

#include "Configuration.h"
#include "forms/Accessibilite.h"
#include "forms/Bouton.h"
#include "forms/Controle.h"
#include "forms/Etiquette.h"
#include "forms/LienAdresse.h"
#include "forms/Messagerie.h"
#include "forms/MsSansSerif.h"
#include "resources/qt/Billet.h"
#include "resources/qt/Icone.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace {

constexpr Police MsSansSerif12{NomMsSansSerif, 12}, MsSansSerif18{NomMsSansSerif, 18};
constexpr Couleur Rouge = 0x000000FF;
constexpr Couleur Bleu = 0x00FF0000;

constexpr int Largeur = 8070, Hauteur = 6075;

// clang-format off
constexpr std::array Disposition{
    Controle{"Picture1",  {120, 240, 2175, 2175}, {}, TexteBouton, FondFenetre},
    Controle{"Label1",    {4200, 240, 1935, 495}, MsSansSerif18, Rouge, FaceBouton},
    Controle{"Label2",    {4080, 960, 3855, 375}, MsSansSerif12, TexteBouton, FaceBouton},
    Controle{"Label3",    {3960, 1680, 3855, 375}, MsSansSerif12, Bleu, FaceBouton},
    Controle{"Label4",    {240, 3000, 7575, 615}, MsSansSerif12, TexteBouton, FaceBouton},
    Controle{"Label5",    {1920, 3720, 4815, 495}, MsSansSerif18, Rouge, FaceBouton},
    Controle{"Label6",    {840, 4440, 6855, 495}, MsSansSerif12, Bleu, FaceBouton},
    Controle{"CommandOK", {5280, 5040, 2295, 495}, MsSansSerif18},
};
// clang-format on

// Les étiquettes de cette fenêtre replient leur texte dans leur boîte.
template <class T> T* Repliee(T* etiquette) {
    etiquette->setWordWrap(true);
    return etiquette;
}

} // namespace

About::About()
    : Picture1(Creer<QLabel>(this, Ligne(Disposition, "Picture1")))
    , Label1(Repliee(Etiquette(this, Ligne(Disposition, "Label1"), "Velquin")))
    , Label2(Repliee(Etiquette(this, Ligne(Disposition, "Label2"), "version 1 du 21/10/2006")))
    , Label3(Repliee(Etiquette(this, Ligne(Disposition, "Label3"), "par l'équipe Velquin")))
    , Label4(Repliee(Etiquette(this, Ligne(Disposition, "Label4"),
                               "Si ce logiciel vous a plu, ou que vous souhaitez le voir évoluer, "
                               "n'hésitez pas à me contacter")))
    , Label5(Repliee(Etiquette<LienAdresse>(this, Ligne(Disposition, "Label5"), AdresseContact)))
    , Label6(Repliee(Etiquette(this, Ligne(Disposition, "Label6"),
                               "Merci à Tarvane pour toutes les suggestions et les améliorations")))
    , CommandOK(Bouton(this, Ligne(Disposition, "CommandOK"), "OK")) {
    DeclarerAccessibilite();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("A Propos de Velquin"));
    setWindowIcon(IconeProgramme());
    resize(EnPixels(Largeur, Hauteur));

    // Une image se montre telle quelle, rognée par sa boîte.
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(ImageBillet());
    Picture1->setAccessibleName(QStringLiteral("Billet de cent, recto et verso"));

    Label5->setCursor(QCursor(ImageProgramme()));
    Label5->setFocusPolicy(Qt::TabFocus);
    // OK garde le focus à l'ouverture ; l'adresse le suit dans l'ordre de tabulation.
    setTabOrder(CommandOK, Label5);
    CommandOK->setFocus();

    connect(Label5, &LienAdresse::Ouvert, this, &About::Label5_Click);
    connect(CommandOK, &QPushButton::clicked, this, &QWidget::close);
}

void About::keyPressEvent(QKeyEvent* evenement) {
    if (evenement->matches(QKeySequence::Cancel))
        close();
    else
        QWidget::keyPressEvent(evenement);
}

void About::Label5_Click() {
    EcrireA(this, AdresseContact);
}
