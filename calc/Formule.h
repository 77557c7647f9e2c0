// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/Conversions.h"

#include <cstdint>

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

// Les deux montants arrondis au millième, loin de zéro pour un demi, comptés en millièmes.
struct Arrondis {
    GrandEntier Capital;
    GrandEntier CoutInterets;
    Echec Raison = Echec::Aucun;
    bool operator==(const Arrondis&) const = default;
};

// « Résultat trop grand » pour un montant dont l'arrondi atteint 10^21 : 10^6 en Haut.
inline constexpr std::int64_t LimiteHaute = 1'000'000;

// Le calcul en doubles et sa borne d'erreur, depuis les doubles lus : vrai quand la borne
// prouve que toute valeur possible des montants exacts s'arrondit pareil ; sinon, le calcul
// exact de calc/Exact.h tranche. Une mensualité ou une durée nulle doit être un zéro tapé : lue
// 0 depuis un nombre non nul, elle laisse un taux impossible, ou un montant, au calcul exact.
[[nodiscard]] bool ArrondirVite(double tauxMensuel, double mensualite, double nbUnites,
                                double moisParUnite, Arrondis& sortie) noexcept;
