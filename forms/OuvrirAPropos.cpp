// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/OuvrirAPropos.h"

#include "forms/About.h"

#include <QPointer>

void OuvrirAPropos() {
    // Cleared by itself when the window is discarded after OK or its frame's close.
    static QPointer<About> fenetre;
    if (!fenetre)
        fenetre = new About;
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
}
