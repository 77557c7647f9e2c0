// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/MsSansSerif.h"

#include <QFontDatabase>

// Makes a normal-weight font of the requested size; the family is looked up at the first call and
// kept for all later ones.
QFont MsSansSerif(int points) {
    static const QString nom = QString::fromLatin1(NomMsSansSerif.data(), NomMsSansSerif.size());
    static const QString famille =
        QFontDatabase::hasFamily(nom) ? nom : QStringLiteral("Liberation Sans");
    QFont police(famille, points);
    police.setWeight(QFont::Normal);
    return police;
}
