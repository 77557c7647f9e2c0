// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

#include <span>
#include <string_view>

class QWidget;

// Les contrôles d'une fenêtre de table (ses enfants, nommés par leur ligne) disposés pour la place
// de son écran : la table telle quelle où elle tient, sinon la règle d'empilement, chaque texte
// replié gardant sa hauteur. Plus haute que l'écran, la fenêtre défile. Appelé une fois, les
// textes posés, avant qu'elle ne s'ouvre.
void DisposerSurEcran(QWidget* fenetre, std::span<const Controle> controles, Taille client,
                      std::span<const std::string_view> tabulation);

template <std::size_t N, std::size_t M>
void DisposerSurEcran(QWidget* fenetre, const Fenetre<N, M>& table) {
    DisposerSurEcran(fenetre, table.Controles, table.Client, table.Tabulation);
}
