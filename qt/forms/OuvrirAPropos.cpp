// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/forms/OuvrirAPropos.h"

#include "qt/forms/About.h"

#include <QPointer>

void OuvrirAPropos() {
    // Se vide seul quand la fenêtre est jetée, après OK ou la fermeture par son cadre.
    static QPointer<About> fenetre;
    if (!fenetre)
        fenetre = new About;
    // Réduite, elle resterait invisible et l'utilisateur croirait le bouton sans effet.
    fenetre->setWindowState(fenetre->windowState() & ~Qt::WindowMinimized);
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
}
