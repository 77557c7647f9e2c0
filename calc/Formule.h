// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The amount that n monthly payments repay at a monthly rate, and the interest they pay,
// unrounded. Echec says why there is no real amount; the two numbers are then 0.
enum class Echec { Aucun, TauxImpossible, TropGrand };

struct Montants {
    double Capital = 0;
    double CoutInterets = 0;
    Echec Raison = Echec::Aucun;
};

[[nodiscard]] Montants Evaluer(double tauxMensuel, double mensualite, double nbUnites,
                               double moisParUnite) noexcept;
