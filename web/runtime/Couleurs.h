// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

#include <string>

// Une couleur de table en CSS : une couleur fixe en #rrggbb, une couleur système en couleur
// système de CSS, que le navigateur suit en mode sombre.
std::string EnCss(Couleur valeur);
std::string EnCss(Rvb valeur);
