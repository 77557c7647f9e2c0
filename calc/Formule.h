// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/Format.h"

#include <cstdint>

// Pourquoi aucun montant n'est montré : pas de montant réel, un montant à la limite ou au-delà,
// une entrée trop longue pour le calcul exact (calc/Exact.h), ou un arrondi que même ce calcul
// n'a pas tranché.
enum class Echec { Aucun, TauxImpossible, TropGrand, TropLong, Incertain };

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
// exact de calc/Exact.h tranche. Les doubles doivent porter les nombres tapés : aucun n'est
// hors des doubles (Lecture::HorsDesDoubles).
[[nodiscard]] bool ArrondirVite(double tauxMensuel, double mensualite, double nbUnites,
                                double moisParUnite, Arrondis& sortie) noexcept;
