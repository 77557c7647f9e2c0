// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/About.h"

#include <QApplication>
#include <QList>

// The About windows open now, found as the window system lists them.
inline QList<About*> FenetresAbout() {
    QList<About*> fenetres;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* about = qobject_cast<About*>(w))
            fenetres.append(about);
    return fenetres;
}

// What the event loop does after a handler returns: discard the windows closed by it.
inline void JeterLesFermees() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
