// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <string_view>

struct Controle;
class QLabel;
class QWidget;

// Donne à une étiquette sa ligne et son texte brut ; elle ne prend pas le focus.
void Habiller(QLabel* etiquette, const Controle& ligne, std::string_view texte);

// Une étiquette de texte brut placée par sa ligne, d'une classe tirée de QLabel au besoin.
template <class T = QLabel>
T* Etiquette(QWidget* fenetre, const Controle& ligne, std::string_view texte) {
    auto* etiquette = new T(fenetre);
    Habiller(etiquette, ligne, texte);
    return etiquette;
}

// Ce qu'un lecteur d'écran annonce pour la zone que nomme une étiquette : son texte sans « : ».
QString NomAccessible(const QString& etiquette);
