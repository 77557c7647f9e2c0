// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/LigneCommande.h"

#include <ostream>
#include <vector>

// Pour que doctest montre ce qu'une option a pris.
inline std::ostream& operator<<(std::ostream& flux, const OptionLue& option) {
    return flux << "{" << option.Nom << ", « " << option.Valeur << " »}";
}
inline std::ostream& operator<<(std::ostream& flux, const std::vector<OptionLue>& options) {
    for (const OptionLue& option : options)
        flux << option << " ";
    return flux;
}
