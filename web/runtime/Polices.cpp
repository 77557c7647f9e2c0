// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/runtime/Polices.h"

std::string FamilleCss(std::string_view famille) {
    std::string css = "\"" + std::string(famille) + "\"";
    if (const std::string_view remplacante = Remplacante(famille); !remplacante.empty())
        css += ", \"" + std::string(remplacante) + "\"";
    css += ", \"Velquin Sans\"";
    return css;
}

std::string TailleCss(int points) {
    return std::to_string(points) + "pt";
}
