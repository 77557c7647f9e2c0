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

    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    LienAdresse* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* CommandOK = nullptr;
};
