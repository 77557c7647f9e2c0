// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The window that presents the program. Top-level with no owner; discarded when closed.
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
