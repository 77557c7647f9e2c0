// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

#include <emscripten/val.h>
#include <string_view>

// Un contrôle d'une ligne de table, élément placé en absolu dans la zone cliente : son genre
// choisit la balise, la ligne donne texte, police, couleurs, repli et alignement.
emscripten::val Dessiner(const Controle& ligne, std::string_view fenetre, emscripten::val& client);

// Une fenêtre : un cadre (sa légende et l'icône) et sa zone cliente à la taille de la table,
// ajoutés au bureau de la page.
struct FenetreWeb {
    emscripten::val Cadre, Client;
};
FenetreWeb CreerFenetre(std::string_view nom, std::string_view titre, Taille client,
                        std::string_view role);
