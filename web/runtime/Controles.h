// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

#include <array>
#include <cstddef>
#include <emscripten/val.h>
#include <span>
#include <string_view>

// Une fenêtre : un cadre (sa légende et l'icône) et sa zone cliente à la taille de la table,
// ajoutés au bureau de la page avec tous les contrôles de la table, chacun à sa place de table ;
// Disposer les empile ensuite si elle ne tient pas.
struct FenetreWeb {
    emscripten::val Cadre, Client;
};
FenetreWeb CreerFenetre(std::string_view nom, std::string_view titre, Taille client,
                        std::string_view role, std::span<const Controle> controles,
                        std::span<const std::string_view> tabulation);

template <std::size_t N, std::size_t M>
FenetreWeb CreerFenetre(std::string_view nom, const Fenetre<N, M>& table, std::string_view role) {
    return CreerFenetre(nom, table.Titre, table.Client, role, table.Controles, table.Tabulation);
}

// Les contrôles à leur place : la table telle quelle si elle tient dans la page, au texte de la
// page et sous son pointeur, sinon empilés (forms/Empilement.h). Rappelée quand la page change
// de largeur, de police ou de pointeur.
void Disposer(std::string_view nom, std::span<const Controle> controles, Taille client,
              std::span<const std::string_view> tabulation);

template <std::size_t N, std::size_t M>
void Disposer(std::string_view nom, const Fenetre<N, M>& table) {
    Disposer(nom, table.Controles, table.Client, table.Tabulation);
}
