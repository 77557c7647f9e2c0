// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// La somme que n mensualités remboursent à un taux mensuel, et les intérêts qu'elles paient,
// sans arrondi. Echec dit pourquoi aucun montant réel n'existe ; les deux nombres valent alors 0.
enum class Echec { Aucun, TauxImpossible, TropGrand };

struct Montants {
    double Capital = 0;
    double CoutInterets = 0;
    Echec Raison = Echec::Aucun;
};

[[nodiscard]] Montants Evaluer(double tauxMensuel, double mensualite, double nbUnites,
                               double moisParUnite) noexcept;
