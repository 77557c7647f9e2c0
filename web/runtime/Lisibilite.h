// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

#include <optional>
#include <string_view>

// "rgb(12, 34, 56)" ou "rgba(...)" : rien pour une couleur transparente ou illisible.
std::optional<Rvb> LireRvb(std::string_view css);

// La couleur la plus proche de fixe, vers le noir ou le blanc, qui se lit sur fond.
Rvb Rapprocher(Rvb fixe, Rvb fond, double requis);

// Les lignes où une seule couleur vient de la table, l'autre du thème (mode sombre compris) :
// le texte retouché par la règle de forms/Contraste.h, sur les couleurs que la page montre.
// Rappelée à chaque changement de thème.
template <std::size_t N>
void RetoucherTextes(const std::array<Controle, N>& controles, std::string_view fenetre);
void RetoucherTexte(const Controle& ligne, std::string_view fenetre);

template <std::size_t N>
void RetoucherTextes(const std::array<Controle, N>& controles, std::string_view fenetre) {
    for (const Controle& ligne : controles)
        RetoucherTexte(ligne, fenetre);
}
