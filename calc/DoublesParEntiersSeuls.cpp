// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// calc/Doubles.h là où la bibliothèque standard n'a ni from_chars ni to_chars sur double : la
// construction choisit ce fichier ou calc/Doubles.cpp (calc/CMakeLists.txt).

#include "calc/Doubles.h"
#include "calc/DoublesParEntiers.h"

std::errc LireDouble(std::string_view ecrit, double& valeur) noexcept {
    return par_entiers::LireDouble(ecrit, valeur);
}

char* EcrireFixe(char* debut, char* fin, double valeur, int decimales) noexcept {
    return par_entiers::EcrireFixe(debut, fin, valeur, decimales);
}
