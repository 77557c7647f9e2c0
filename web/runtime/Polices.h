// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

#include <string>

// La famille CSS d'une police de table : la sienne, sa remplaçante (celle des autres ailes),
// puis Velquin Sans, incorporée à la page, pour que les mesures tiennent sur un téléphone qui
// n'a ni l'une ni l'autre.
std::string FamilleCss(std::string_view famille);
std::string TailleCss(int points);
