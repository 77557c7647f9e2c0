// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

class QLabel;
class QWidget;

// Donne à une étiquette sa ligne : place, texte brut, alignement, repli.
void Habiller(QLabel* etiquette, const Controle& ligne);

// Une étiquette placée par sa ligne, d'une classe tirée de QLabel au besoin.
template <class T = QLabel> T* Etiquette(QWidget* fenetre, const Controle& ligne) {
    auto* etiquette = new T(fenetre);
    Habiller(etiquette, ligne);
    return etiquette;
}
