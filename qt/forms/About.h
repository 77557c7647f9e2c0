// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class LienAdresse;
class QLabel;
class QPushButton;

// La fenêtre qui présente le programme : sans propriétaire, jetée à sa fermeture.
class About : public QWidget {
    Q_OBJECT
public:
    About();

protected:
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    void Label5_Click();

    QLabel* Picture1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    LienAdresse* Label5;
    QLabel* Label6;
    QPushButton* CommandOK;
};
