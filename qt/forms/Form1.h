// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/ComportementForm1.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// La fenêtre principale : ses contrôles sont ceux de la table ; chaque gestionnaire passe au
// comportement le texte du contrôle qui a changé, puis montre ce qu'il en retient.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

private:
    void Form_Load();
    void Pret_Change();
    void Montant_Change();
    void Duree_Change();
    void Multi_Click(int indice);
    void Multi_Change();
    void Command1_Click();
    void Montrer();

    ComportementForm1 comportement_;

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Pret;
    QLabel* Label3;
    QLineEdit* Montant;
    QLabel* Label4;
    QLineEdit* Duree;
    QComboBox* Multi;
    QPushButton* Command1;
    QLabel* Label5;
    QLineEdit* Emprunt;
    QLabel* Label7;
    QLineEdit* Cout;
    QPushButton* Command2;
};
