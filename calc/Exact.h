// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/Formule.h"
#include "calc/Lecture.h"

#include <cstddef>
#include <cstdint>

// Le calcul exact ne prend que des nombres d'au plus ChiffresMax chiffres significatifs et dont
// l'exposant n'a pas été saturé à la lecture : au-delà, Echec::TropLong. Ainsi la précision qui
// suit la longueur des entrées (jusqu'à 4096 bits, plus de 1200 chiffres) reste sous le
// dixième de seconde.
inline constexpr std::size_t ChiffresMax = 1000;
[[nodiscard]] bool TropLongPourLeCalcul(const Decimal& nombre) noexcept;

// Les montants arrondis depuis les nombres tapés, en précision croissante (192, 1024, 2048 puis
// 4096 bits) jusqu'à ce que l'arrondi soit tranché. Un montant qui semble un demi n'est pris pour
// un demi qu'une fois prouvé en rationnels exacts ; un taux nul se calcule en décimal exact, une
// durée entière en rationnels exacts quand la précision n'a pas suffi. Sinon, Echec::Incertain.
[[nodiscard]] Arrondis ArrondirExact(const Decimal& taux, const Decimal& mensualite,
                                     const Decimal& duree, double moisParUnite);
