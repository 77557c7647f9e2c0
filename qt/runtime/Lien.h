// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// Une étiquette qui sert de lien : un clic gauche l'ouvre, et au clavier Tab l'atteint,
// Entrée ou Espace l'ouvre, un cadre de focus la montre. Un clic ne lui donne pas le focus. Le
// pointeur y est l'icône du programme.
class Lien : public QLabel {
    Q_OBJECT
public:
    explicit Lien(QWidget* parent = nullptr);
    void Ouvrir();

signals:
    void Ouvert();

protected:
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;

private:
    bool DoubleClic = false;
};
