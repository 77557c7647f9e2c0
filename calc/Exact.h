// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/Formule.h"
#include "calc/Lecture.h"

#include <cstddef>
#include <cstdint>

// Le calcul exact garde d'un nombre tapé ses ChiffresMax premiers chiffres significatifs : la
// suite ne le déplace que de moins de 10^(1 - ChiffresMax) de lui, une erreur que la borne
// porte. Si près d'un demi-millième que cette erreur empêche de trancher, ou avec un exposant
// saturé à la lecture, c'est Echec::TropLong. Ainsi la précision qui suit la longueur des
// entrées (jusqu'à 4096 bits, plus de 1200 chiffres) reste sous le dixième de seconde, et une
// saisie d'un million de chiffres n'est lue qu'une fois.
inline constexpr std::size_t ChiffresMax = 1000;
// Plus de ChiffresMax chiffres significatifs, ou un exposant saturé.
[[nodiscard]] bool TropLongPourLeCalcul(const Decimal& nombre) noexcept;

// Les montants arrondis depuis les nombres tapés, en précision croissante (192, 1024, 2048 puis
// 4096 bits) jusqu'à ce que l'arrondi soit tranché. Un montant qui semble un demi n'est pris pour
// un demi qu'une fois prouvé en rationnels exacts ; un taux nul se calcule en décimal exact, une
// durée entière en rationnels exacts quand la précision n'a pas suffi, et un demi qui vaut
// m / r, la puissance hors de toute précision, se tranche par le sens de celle-ci. Sinon,
// Echec::Incertain (Echec::TropLong si un nombre a été coupé).
[[nodiscard]] Arrondis ArrondirExact(const Decimal& taux, const Decimal& mensualite,
                                     const Decimal& duree, double moisParUnite);
