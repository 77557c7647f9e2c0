// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

#include <QPushButton>

class QWidget;

// Un bouton dont le texte suit le sens du bouton : Qt peint celui d'un QPushButton dans le sens de
// l'application, si bien que « -reverse » afficherait « ? Velquin puis-je emprunter ».
class BoutonFrancais : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* evenement) override;
};

// Un bouton placé par sa ligne. Entrée le presse quand il a le focus, comme Espace ; il n'est
// le bouton par défaut de personne, si bien qu'Entrée dans une zone de saisie ne presse rien.
QPushButton* Bouton(QWidget* fenetre, const Controle& ligne);
