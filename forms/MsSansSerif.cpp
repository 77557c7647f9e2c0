// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/MsSansSerif.h"

#include <QFontDatabase>

QFont MsSansSerif(int points) {
    static const QString famille = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))
                                       ? QStringLiteral("MS Sans Serif")
                                       : QStringLiteral("Liberation Sans");
    QFont police(famille, points);
    police.setWeight(QFont::Normal);
    return police;
}
