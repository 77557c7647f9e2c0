// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/About.h"

#include "Configuration.h"
#include "forms/Couleur.h"
#include "forms/Gabarit.h"
#include "forms/LienCourriel.h"
#include "forms/MsSansSerif.h"
#include "resources/Billet.h"
#include "resources/Icone.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <array>
#include <string_view>

namespace {

struct Controle {
    std::string_view Nom;
    Rectangle Cadre;
    int Points; // MS Sans Serif; 0 where nothing is written
    quint32 Encre;
    quint32 Fond;
};

inline constexpr quint32 Rouge = 0x000000FF;
inline constexpr quint32 Bleu = 0x00FF0000;

inline constexpr int Largeur = 8070, Hauteur = 6075;

inline constexpr std::array<Controle, 8> Gabarit{{
    {"Picture1", {120, 240, 2175, 2175}, 0, TexteBouton, FondFenetre},
    {"Label1", {4200, 240, 1935, 495}, 18, Rouge, FaceBouton},
    {"Label2", {4080, 960, 3855, 375}, 12, TexteBouton, FaceBouton},
    {"Label3", {3960, 1680, 3855, 375}, 12, Bleu, FaceBouton},
    {"Label4", {240, 3000, 7575, 615}, 12, TexteBouton, FaceBouton},
    {"Label5", {1920, 3720, 4815, 495}, 18, Rouge, FaceBouton},
    {"Label6", {840, 4440, 6855, 495}, 12, Bleu, FaceBouton},
    {"CommandOK", {5280, 5040, 2295, 495}, 18, TexteBouton, FaceBouton},
}};

QString Texte(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QLabel* Etiquette(QWidget* fenetre, const QString& texte) {
    auto* label = new QLabel(texte, fenetre);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

void Placer(QWidget* controle, const Controle& c) {
    controle->setGeometry(EnPixels(c.Cadre));
    if (c.Points > 0)
        controle->setFont(MsSansSerif(c.Points));
    QPalette palette = controle->palette();
    palette.setColor(controle->foregroundRole(), EnCouleur(c.Encre, palette));
    palette.setColor(controle->backgroundRole(), EnCouleur(c.Fond, palette));
    controle->setPalette(palette);
    // Labels and the picture box paint their own background; a button draws its face.
    controle->setAutoFillBackground(!qobject_cast<QPushButton*>(controle));
}

} // namespace

About::About()
    : Picture1(new QLabel(this))
    , Label1(Etiquette(this, QStringLiteral("Velquin")))
    , Label2(Etiquette(this, QStringLiteral("version 1 du 21/10/2006")))
    , Label3(Etiquette(this, QStringLiteral("par l'équipe Velquin")))
    , Label4(Etiquette(this, QStringLiteral("Si ce logiciel vous a plu, ou que vous souhaitez le "
                                            "voir évoluer, n'hésitez pas à me contacter")))
    , Label5(Etiquette(this, Texte(AdresseContact)))
    , Label6(Etiquette(this, QStringLiteral("Merci à Tarvane pour toutes les suggestions et les "
                                            "améliorations")))
    , CommandOK(new QPushButton(QStringLiteral("OK"), this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("A Propos de Velquin"));
    setWindowIcon(IconeProgramme());
    resize(EnPixels(Largeur, Hauteur));

    Picture1->setObjectName(QStringLiteral("Picture1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5->setObjectName(QStringLiteral("Label5"));
    Label6->setObjectName(QStringLiteral("Label6"));
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    for (const Controle& c : Gabarit)
        Placer(findChild<QWidget*>(Texte(c.Nom), Qt::FindDirectChildrenOnly), c);

    // A picture box shows its picture as it is, clipped by the box.
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(ImageBillet());

    Label5->setCursor(QCursor(ImageProgramme()));
    Label5->installEventFilter(this);

    connect(CommandOK, &QPushButton::clicked, this, &QWidget::close);
}

bool About::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == Label5) {
        if (evenement->type() == QEvent::MouseButtonDblClick)
            DoubleClic = true;
        if (evenement->type() == QEvent::MouseButtonRelease) {
            const auto* souris = static_cast<QMouseEvent*>(evenement);
            // The second half of a double click is no second click.
            const bool clic = souris->button() == Qt::LeftButton && !DoubleClic &&
                              Label5->rect().contains(souris->position().toPoint());
            DoubleClic = false;
            if (clic)
                Label5_Click();
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void About::Label5_Click() {
    // With no mail program nothing happens, and nothing is to be shown.
    QDesktopServices::openUrl(LienCourriel(AdresseContact));
}
