// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qt/Bouton.h"

#include "runtime/qt/Placer.h"
#include "runtime/qt/Texte.h"

#include <QPushButton>

QPushButton* Bouton(QWidget* fenetre, const Controle& ligne) {
    auto* bouton = Creer<QPushButton>(fenetre, ligne);
    bouton->setText(Texte(ligne.Texte));
    // Hors d'un QDialog, autoDefault ne fait que cela : Entrée sur le bouton qui a le focus.
    bouton->setAutoDefault(true);
    bouton->setDefault(false);
    return bouton;
}
