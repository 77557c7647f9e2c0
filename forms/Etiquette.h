// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

struct Controle;
class QLabel;
class QWidget;

// A label of plain text placed by its row; it takes no focus.
QLabel* Etiquette(QWidget* fenetre, const Controle& ligne, const char* texte);

// What a screen reader announces for the box a label names: its text without " :".
QString NomAccessible(const QString& etiquette);
