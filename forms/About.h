// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// La fenêtre qui présente le programme : sans propriétaire, jetée à sa fermeture.
class About : public QWidget {
    Q_OBJECT
public:
    About();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Label5_Click();

    QLabel* Picture1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QPushButton* CommandOK;
    bool DoubleClic = false;
};
