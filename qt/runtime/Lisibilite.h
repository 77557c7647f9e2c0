// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

// Le rapport de contraste WCAG de deux couleurs de Qt.
double Contraste(const QColor& a, const QColor& b);

// Le noir ou le blanc, celui qui se lit le mieux sur fond.
QColor NoirOuBlanc(const QColor& fond);

// La couleur de même teinte et de même saturation, de clarté la plus proche de celle de texte, qui
// se lit sur fond ; texte lui-même s'il s'y lit déjà.
QColor LisibleSur(const QColor& texte, const QColor& fond, double requis);
