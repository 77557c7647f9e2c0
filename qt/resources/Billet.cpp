// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/resources/Billet.h"

QPixmap ChargerBillet() {
    return QPixmap(QStringLiteral(":/velquin/billet.png"));
}
