// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/qt/Icone.h"

QPixmap ImageProgramme() {
    return QPixmap(QStringLiteral(":/velquin/velquin.xpm"));
}

QIcon IconeProgramme() {
    return QIcon(ImageProgramme());
}
