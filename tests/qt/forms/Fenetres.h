// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "qt/forms/About.h"
#include "qt/forms/OuvrirAPropos.h"

#include <QApplication>
#include <QList>
#include <QTimer>

// Les fenêtres A Propos ouvertes, trouvées comme le système de fenêtres les liste.
inline QList<About*> FenetresAbout() {
    QList<About*> fenetres;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* about = qobject_cast<About*>(w))
            fenetres.append(about);
    return fenetres;
}

// Ce que fait la boucle d'événements après un gestionnaire : jeter les fenêtres qu'il a fermées.
inline void JeterLesFermees() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// La fenêtre A Propos telle que « A Propos » la donne, ou nul s'il n'y en a pas exactement une.
inline About* FenetreOuverte() {
    OuvrirAPropos();
    const QList<About*> fenetres = FenetresAbout();
    return fenetres.size() == 1 ? fenetres.first() : nullptr;
}

inline void FermerLesAbout() {
    for (About* a : FenetresAbout())
        a->close();
    JeterLesFermees();
}

// La boucle d'événements comme le programme la fait tourner ; une garde la finit avec le code
// 2 si aucune fenêtre ne la termine.
inline int TournerLaBoucle() {
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    garde.start(10000);
    return QApplication::exec();
}
