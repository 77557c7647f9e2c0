// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/resources/Icone.h"

#include "qt/resources/IconeDessinee.h"

#include <QDirIterator>

QPixmap ImageProgramme() {
    return QPixmap(QStringLiteral(":/velquin/velquin.xpm"));
}

QIcon IconeProgramme() {
    // Les autres tailles, dessinées chacune à sa mesure : le bureau en reçoit la liste et
    // n'agrandit pas la 32 x 32 en la floutant.
    QList<QPixmap> dessins{ImageProgramme()};
    QDirIterator autres(QStringLiteral(":/velquin/icones"), QDir::Files);
    while (autres.hasNext())
        dessins << QPixmap(autres.next());
    return QIcon(new IconeDessinee(std::move(dessins)));
}
