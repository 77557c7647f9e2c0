// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Bouton.h"

#include "forms/Controle.h"
#include "forms/Texte.h"

#include <QPushButton>

QPushButton* Bouton(QWidget* fenetre, const Controle& ligne, std::string_view texte) {
    auto* bouton = Creer<QPushButton>(fenetre, ligne);
    bouton->setText(Texte(texte));
    // Hors d'un QDialog, autoDefault ne fait que cela : Entrée sur le bouton qui a le focus.
    bouton->setAutoDefault(true);
    bouton->setDefault(false);
    return bouton;
}
