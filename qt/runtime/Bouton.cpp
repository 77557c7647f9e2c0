// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/Bouton.h"

#include "qt/runtime/CadreDeFocus.h"
#include "qt/runtime/Placer.h"
#include "qt/runtime/Texte.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void BoutonFrancais::paintEvent(QPaintEvent* /*evenement*/) {
    // Ce que fait QPushButton, le sens du peintre en plus.
    QStylePainter peintre(this);
    peintre.setLayoutDirection(layoutDirection());
    QStyleOptionButton option;
    initStyleOption(&option);
    // Une face colorée par feuille de style a son trait de focus ; les autres, celui de Fusion,
    // qui peint sa face et son bord de bouton par défaut à l'accent quand il a le focus.
    const bool faceFusion = styleSheet().isEmpty();
    const QColor trait = faceFusion ? TraitDeFusion(palette()) : TraitDesFacesClaires();
    const QColor face = faceFusion ? FaceDeFusion(palette()) : palette().color(QPalette::Button);
    const bool renforcer = hasFocus() && !SeVoit(trait, Autour(this), face);
    // Au focus venu du clavier, Fusion voile en plus la face de l'accent : la face garde sa
    // couleur, le cadre suffit.
    option.state &= ~QStyle::State_KeyboardFocusChange;
    if (renforcer)
        option.features &= ~QStyleOptionButton::DefaultButton;
    peintre.drawControl(QStyle::CE_PushButton, option);
    peintre.end();
    if (renforcer)
        PeindreFocus(this, face);
}

QPushButton* Bouton(QWidget* fenetre, const Controle& ligne) {
    auto* bouton = Creer<BoutonFrancais>(fenetre, ligne);
    bouton->setText(Texte(ligne.Texte));
    // Hors d'un QDialog, autoDefault ne fait que cela : Entrée sur le bouton qui a le focus.
    bouton->setAutoDefault(true);
    bouton->setDefault(false);
    return bouton;
}
