// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/Placer.h"

#include "forms/Apparence.h"
#include "forms/Contraste.h"
#include "qt/runtime/CadreDeFocus.h"
#include "qt/runtime/Couleurs.h"
#include "qt/runtime/Lisibilite.h"
#include "qt/runtime/Polices.h"
#include "qt/runtime/Texte.h"
#include "qt/runtime/TwipsEnPixels.h"

#include <QAbstractButton>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace {

// Fusion peint la face d'un bouton en dégradé tiré de la palette, bien plus pâle que la couleur
// demandée ; une feuille de style donne la face unie, distincte de la face enfoncée.
QString FaceDeBouton(const QColor& fond) {
    return QStringLiteral("QPushButton { background-color: %1; border: %2px solid %3;"
                          " border-radius: 2px; }"
                          " QPushButton:focus { border: %4px solid %5; }"
                          " QPushButton:pressed { background-color: %6; }")
        .arg(fond.name())
        .arg(Apparence::EpaisseurDuBord)
        .arg(EnCouleur(Apparence::BordDeBouton).name())
        .arg(Apparence::EpaisseurAuFocus)
        .arg(TraitDesFacesClaires().name(), EnCouleur(Apparence::Enfoncee(EnRvb(fond))).name());
}

// La règle commune, sur les couleurs que Qt peindrait.
QColor TexteLisible(const QWidget* controle, const Controle& ligne, const QPalette& palette,
                    const QColor& fond) {
    const QColor texte = palette.color(controle->foregroundRole());
    const int points = ligne.Fonte ? ligne.Fonte->Points : controle->font().pointSize();
    return EnCouleur(::TexteLisible(ligne, EnRvb(texte), EnRvb(fond), points));
}

} // namespace

void Placer(QWidget* controle, const Controle& ligne) {
    controle->setObjectName(Texte(ligne.Nom));
    controle->setGeometry(EnPixels(ligne.Cadre));

    if (ligne.Fonte)
        controle->setFont(EnFonte(*ligne.Fonte));

    QPalette palette = controle->palette();
    if (ligne.CouleurTexte) {
        const QColor texte = EnCouleur(*ligne.CouleurTexte, palette);
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(role, texte);
    }
    if (ligne.CouleurFond) {
        const QColor fond = EnCouleur(*ligne.CouleurFond, palette);
        if (qobject_cast<QAbstractButton*>(controle)) {
            palette.setColor(QPalette::Button, fond);
            controle->setStyleSheet(FaceDeBouton(fond));
        } else {
            palette.setColor(QPalette::Window, fond);
            controle->setAutoFillBackground(true);
        }
    }
    const QColor texte =
        TexteLisible(controle, ligne, palette, palette.color(controle->backgroundRole()));
    if (texte != palette.color(controle->foregroundRole()))
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(role, texte);
    controle->setPalette(palette);
}
