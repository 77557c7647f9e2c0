// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

#include <QColor>
#include <QPalette>

// Une couleur de table en couleur de Qt : les couleurs système viennent de la palette du thème.
QColor EnCouleur(Couleur valeur, const QPalette& palette);

inline Rvb EnRvb(const QColor& c) {
    return {c.red(), c.green(), c.blue()};
}

inline QColor EnCouleur(Rvb c) {
    return {c.Rouge, c.Vert, c.Bleu};
}
