// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

// Les unités de la durée, dans l'ordre de la liste de la fenêtre ; la première est celle du
// démarrage. Ajouter une unité, c'est ajouter une ligne ici.
struct Unite {
    std::string_view Nom;
    double MoisParUnite;
};

inline constexpr std::array Unites{
    Unite{"Année", 12},
    Unite{"Mois", 1},
};

// L'unité dont le nom est ce texte, la casse et les blancs autour mis à part (« mois »,
// « ANNÉE ») ; aucune sinon. Choisir dans la liste compare, lui, exactement.
const Unite* UniteTapee(std::string_view texte) noexcept;
