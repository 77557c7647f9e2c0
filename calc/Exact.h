// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/Formule.h"

#include <string_view>

// Les montants arrondis depuis les décimales tapées (écrites par LireDecimales), en précision
// croissante jusqu'à ce que l'arrondi soit tranché ; un taux nul se calcule en décimal exact.
// Pour les cas que les doubles ne peuvent pas lire (hors des doubles), ArrondirVite décide.
[[nodiscard]] Arrondis ArrondirExact(std::string_view taux, std::string_view mensualite,
                                     std::string_view duree, double moisParUnite);
