// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Text to number, as typed by a French user: "4,5", "1 000,50", "-2", "2,5E-2".
// Blanks around the number are ignored (space, tab, U+00A0, U+202F) and an empty text is 0.
// A text that is not a number gives a quiet NaN; a number beyond the double range gives
// an infinity of its sign (or a zero, for a number too small).
double LireNombre(std::string_view texte) noexcept;

// A display pattern of digit places: "#" shown only where the number has a digit there,
// "0" always shown, one "." before the decimals, and a literal separator between groups
// of the whole part ("### ### ### ##0.000").
struct Motif {
    int Decimales = 0;
    int ChiffresMinimum = 1;
    int TailleGroupe = 0; // 0: no grouping
    char Separateur = ' ';
};

consteval Motif LireMotif(std::string_view motif) {
    Motif m{0, 0, 0, ' '};
    const auto point = motif.find('.');
    const auto entiere = motif.substr(0, point);
    int groupe = 0;
    bool separateurVu = false;
    for (auto it = entiere.rbegin(); it != entiere.rend(); ++it) {
        if (*it == '#' || *it == '0') {
            ++groupe;
            if (*it == '0')
                ++m.ChiffresMinimum;
        } else {
            if (separateurVu && *it != m.Separateur)
                throw std::logic_error("séparateurs différents dans le motif");
            if (!separateurVu)
                m.TailleGroupe = groupe;
            m.Separateur = *it;
            separateurVu = true;
        }
    }
    if (point != std::string_view::npos) {
        for (char c : motif.substr(point + 1)) {
            if (c != '0')
                throw std::logic_error("les décimales du motif sont des 0");
            ++m.Decimales;
        }
    }
    if (m.ChiffresMinimum == 0)
        m.ChiffresMinimum = 1;
    return m;
}

// Number to text in a pattern: correctly rounded from the double's exact value, the sign
// right before the first digit, never "-0". Grouping goes on past the pattern's width.
// A NaN or an infinity has no display and gives an empty text.
std::string FormaterNombre(double valeur, const Motif& motif, char signeDecimal);
