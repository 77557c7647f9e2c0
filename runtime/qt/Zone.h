// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

class QLabel;
class QLineEdit;
class QWidget;

// Une zone de saisie placée par sa ligne et nommée par son étiquette, que l'étiquette désigne
// aux lecteurs d'écran. Elle garde tout ce qu'on y met, frappé, collé ou écrit par
// l'accessibilité : un texte coupé serait lu comme un autre nombre.
QLineEdit* Zone(QWidget* fenetre, const Controle& ligne, QLabel* etiquette);
