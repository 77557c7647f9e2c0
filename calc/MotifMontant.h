// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/Format.h"

// Les montants montrés à l'utilisateur : groupes de trois, trois décimales derrière une
// virgule, celle d'un lecteur français à la place du point du motif.
inline constexpr Motif MotifMontant = LireMotif("### ### ### ##0.000", ',');
