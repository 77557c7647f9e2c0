// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Contraste.h"
#include "forms/Controle.h"
#include "forms/MsSansSerif.h"
#include "forms/Texte.h"

#include <QAbstractButton>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace {

// Fusion peint la face d'un bouton en dégradé tiré de la palette, bien plus pâle que la couleur
// demandée ; une feuille de style donne la face unie, distincte de la face enfoncée.
QString FaceDeBouton(const QColor& fond) {
    return QStringLiteral("QPushButton { background-color: %1; border: 1px solid #707070;"
                          " border-radius: 2px; }"
                          " QPushButton:focus { border: 2px solid #303030; }"
                          " QPushButton:pressed { background-color: %2; }")
        .arg(fond.name(), fond.darker(115).name());
}

QFont EnFonte(const Police& police) {
    if (police.Famille == NomMsSansSerif)
        return MsSansSerif(police.Points);
    return QFont(Texte(police.Famille), police.Points, QFont::Normal);
}

bool Fixe(Couleur valeur) {
    return !(valeur & 0x80000000u);
}

// Là où une seule des deux couleurs est fixe, l'autre venant du thème, la paire peut ne pas se
// lire : une face fixe prend le texte sombre ou clair qui s'y lit, un texte fixe la clarté la plus
// proche qui se lit sur la face du thème. Une paire qui se lit garde ses couleurs.
QColor TexteLisible(const QWidget* controle, const Controle& ligne, const QPalette& palette,
                    const QColor& fond) {
    const QColor texte = palette.color(controle->foregroundRole());
    const double requis =
        ContrasteRequis(ligne.Fonte ? ligne.Fonte->Points : controle->font().pointSize());
    const bool texteFixe = ligne.Texte && Fixe(*ligne.Texte);
    const bool fondFixe = ligne.Fond && Fixe(*ligne.Fond);
    if (texteFixe == fondFixe || Contraste(texte, fond) >= requis)
        return texte;
    return texteFixe ? LisibleSur(texte, fond, requis) : NoirOuBlanc(fond);
}

} // namespace

void Placer(QWidget* controle, const Controle& ligne) {
    controle->setObjectName(Texte(ligne.Nom));
    controle->setGeometry(EnPixels(ligne.Cadre));

    if (ligne.Fonte)
        controle->setFont(EnFonte(*ligne.Fonte));

    QPalette palette = controle->palette();
    if (ligne.Texte) {
        const QColor texte = EnCouleur(*ligne.Texte, palette);
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(role, texte);
    }
    if (ligne.Fond) {
        const QColor fond = EnCouleur(*ligne.Fond, palette);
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
