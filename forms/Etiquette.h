// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <string_view>

struct Controle;
class QLabel;
class QWidget;

// Une étiquette de texte brut placée par sa ligne ; elle ne prend pas le focus.
QLabel* Etiquette(QWidget* fenetre, const Controle& ligne, std::string_view texte);

// Ce qu'un lecteur d'écran annonce pour la zone que nomme une étiquette : son texte sans « : ».
QString NomAccessible(const QString& etiquette);
