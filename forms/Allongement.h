// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Une disposition empilée dont les textes, repliés à la largeur de leur place, demandent plus que
// la hauteur minimale : ce que mesure une aile de bureau, qui n'a pas de mise en page à elle.

#include "forms/Empilement.h"

#include <span>

// hauteurs : une par place, dans l'ordre des places, en twips (0 : rien de plus que le minimum).
// Chaque place prend au moins la sienne, sa ligne la plus haute des siennes, ses contrôles y
// restent centrés et les lignes suivantes descendent d'autant, la zone cliente avec elles. Une
// table telle quelle ne bouge pas : ses boîtes sont celles de la table.
void Allonger(DispositionChoisie& d, std::span<const int> hauteurs);
