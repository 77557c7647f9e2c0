// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qt/Bouton.h"

#include "runtime/qt/Placer.h"
#include "runtime/qt/Texte.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void BoutonFrancais::paintEvent(QPaintEvent* /*evenement*/) {
    // Ce que fait QPushButton, le sens du peintre en plus.
    QStylePainter peintre(this);
    peintre.setLayoutDirection(layoutDirection());
    QStyleOptionButton option;
    initStyleOption(&option);
    peintre.drawControl(QStyle::CE_PushButton, option);
}

QPushButton* Bouton(QWidget* fenetre, const Controle& ligne) {
    auto* bouton = Creer<BoutonFrancais>(fenetre, ligne);
    bouton->setText(Texte(ligne.Texte));
    // Hors d'un QDialog, autoDefault ne fait que cela : Entrée sur le bouton qui a le focus.
    bouton->setAutoDefault(true);
    bouton->setDefault(false);
    return bouton;
}
