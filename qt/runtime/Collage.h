// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

// Qt remplace la sélection d'un champ par le texte du presse-papiers, même quand il n'en a aucun
// (du HTML seul, une image) : le champ serait vidé. Une telle frappe ne doit rien changer.
inline bool CollageSansTexte(QKeyEvent* evenement) {
    return evenement == QKeySequence::Paste && QGuiApplication::clipboard()->text().isEmpty();
}
