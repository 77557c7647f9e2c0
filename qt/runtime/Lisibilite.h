// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

// Le rapport de contraste WCAG de deux couleurs de Qt, à la précision de leurs composantes.
double Contraste(const QColor& a, const QColor& b);
