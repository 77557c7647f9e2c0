// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

#include <QLineEdit>

class QWidget;

// Une zone dont le cadre de focus se voit sous tout thème : celui de Fusion vient de l'accent,
// un bleu sombre qui se perd sur une fenêtre sombre.
class ZoneDeSaisie : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // Un long texte (au-delà de mille caractères) dans la zone qui a le focus : un curseur fixe.
    void AjusterClignotement();

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void focusInEvent(QFocusEvent* evenement) override;
    void focusOutEvent(QFocusEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
};

// Une zone de saisie placée par sa ligne (son étiquette la nomme, voir Controles.h). Elle garde
// tout ce qu'on y met, frappé, collé ou écrit par l'accessibilité, jusqu'à LongueurMaxSaisie :
// au-delà, elle refuse la modification entière, garde son texte et le dit dans une bulle (un
// texte coupé serait lu comme un autre nombre). Un collage sans texte n'y change rien.
QLineEdit* Zone(QWidget* fenetre, const Controle& ligne);
