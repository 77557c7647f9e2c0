// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Couleur.h"
#include "forms/Gabarit.h"

#include <optional>
#include <string_view>

class QWidget;

struct Police {
    std::string_view Famille;
    int Points;
};

// One row of a window's layout table. A colour left out keeps the style's own.
struct Controle {
    std::string_view Nom;
    Rectangle Cadre;
    Police Fonte;
    std::optional<Couleur> Texte = {};
    std::optional<Couleur> Fond = {};
};

// Names the widget after its row and gives it the row's place, font and colours.
void Placer(QWidget* controle, const Controle& ligne);
