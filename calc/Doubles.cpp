// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/Doubles.h"

#include <charconv>

std::errc LireDouble(std::string_view ecrit, double& valeur) noexcept {
    const auto [fin, erreur] = std::from_chars(ecrit.data(), ecrit.data() + ecrit.size(), valeur);
    if (erreur == std::errc{} && fin != ecrit.data() + ecrit.size())
        return std::errc::invalid_argument;
    return erreur;
}

char* EcrireFixe(char* debut, char* fin, double valeur, int decimales) noexcept {
    return std::to_chars(debut, fin, valeur, std::chars_format::fixed, decimales).ptr;
}
