// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/Lisibilite.h"

#include "forms/Contraste.h"

double Contraste(const QColor& a, const QColor& b) {
    return Contraste(Composantes{a.redF(), a.greenF(), a.blueF()},
                     Composantes{b.redF(), b.greenF(), b.blueF()});
}
