// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/Conversions.h"

#include <array>
#include <cmath>
#include <doctest/doctest.h>
#include <limits>
#include <string>

namespace {

// Expected when a value exceeds the largest double, about 1.8e308. Infinities of the same sign
// compare equal, so the tables need no special case.
constexpr double inf = std::numeric_limits<double>::infinity();

// Builds runs of digits too long to write out, to separate the length of a text from the size of
// its number.
std::string Repete(char c, std::size_t fois) {
    return std::string(fois, c);
}

// The text is a std::string because some rows are assembled at run time; the value is compared
// exactly, without tolerance.
struct Accepte {
    const char* nom;
    std::string texte;
    double valeur;
};

// No value here: every text of this kind must give NaN.
struct Refuse {
    const char* nom;
    std::string texte;
};

} // namespace

TEST_CASE("un nombre écrit à la française est lu") {
    // clang-format off
    const auto lignes = std::to_array<Accepte>({
        {"vide", "", 0.0},
        {"blancs seuls", " \t ", 0.0},
        {"entier", "5", 5.0},
        {"virgule", "4,5", 4.5},
        {"point", "4.5", 4.5},
        {"virgule d'abord", ",5", 0.5},
        {"virgule à la fin", "5,", 5.0},
        {"plus", "+3", 3.0},
        {"moins", "-2", -2.0},
        {"signe moins unicode", "\u22122,5", -2.5},
        {"milliers", "1 000", 1000.0},
        {"milliers et décimales", "1 000,50", 1000.5},
        {"millions", "-1 234 567", -1234567.0},
        {"espace insécable", "1\u00A0000", 1000.0},
        {"espace fine insécable", "1\u202F000", 1000.0},
        {"blancs autour", "\t 12 \u00A0", 12.0},
        {"exposant", "1e3", 1000.0},
        {"exposant négatif", "2,5E-2", 0.025},
        {"exposant signé", "2e+2", 200.0},
        {"zéros devant", "0012", 12.0},
        {"tout petit", "1e-400", 0.0},
        {"fin de ligne", "1000\n", 1000.0},
        {"fin de ligne Windows", "1 000\r\n", 1000.0},
        {"retour chariot devant", "\r-5", -5.0},
        {"fin de ligne seule", "\n", 0.0},
        {"espace sans chasse", "\u200B1000\u200B", 1000.0},
        {"marques de sens", "\u200E12,5\u200F", 12.5},
        {"gluon et indicateur d'ordre", "\uFEFF\u2060 7 \u2060", 7.0},
        {"310 chiffres", Repete('1', 310), inf},
        {"400 zéros après la virgule", "0," + Repete('0', 400) + "1e5", 0.0},
        {"400 zéros puis exposant négatif", "1" + Repete('0', 400) + "e-50", inf},
        {"400 zéros décimaux puis exposant", "0,1" + Repete('0', 400) + "e350", inf},
        {"500 chiffres et exposant négatif", Repete('1', 500) + "e-190", inf},
        {"1320 chiffres et exposant négatif", Repete('1', 1320) + "e-1000", inf},
        {"500 zéros décimaux négatifs", "-0," + Repete('0', 500) + "1e501", -1.0},
    });
    // clang-format on
    for (const Accepte& l : lignes) {
        CAPTURE(l.nom);
        CAPTURE(l.texte);
        // A refusal would fail too, since NaN equals nothing. The sign of a zero is not told
        // apart.
        CHECK(LireNombre(l.texte) == l.valeur);
    }
}

// Grouping is strict: one to three digits, then groups of exactly three, so « 1 00 », « 1 0000 »
// and « 1000 000 » are refused. The invisible characters accepted around a number are refused
// within it. Syntax comes before size: 310 digits followed by a bare « e » give NaN, not infinity.
TEST_CASE("un texte qui n'est pas un nombre est illisible") {
    // clang-format off
    const auto lignes = std::to_array<Refuse>({
        {"pour cent", "5%"},
        {"lettres après", "12abc"},
        {"deux virgules", "4,5,6"},
        {"point des milliers", "1.000,50"},
        {"deux signes", "--3"},
        {"plus moins", "+-1"},
        {"mot", "abc"},
        {"virgule seule", ","},
        {"signe seul", "-"},
        {"blanc après le signe", "- 5"},
        {"double blanc", "1  000"},
        {"groupe court", "1 00"},
        {"groupe long", "1 0000"},
        {"premier groupe long", "1000 000"},
        {"blanc avant la virgule", "1 ,5"},
        {"décimales groupées", "1,5 000"},
        {"exposant sans chiffre", "1e"},
        {"exposant signe seul", "1e+"},
        {"exposant sans mantisse", "e5"},
        {"exposant décimal", "1e5,5"},
        {"infini", "inf"},
        {"pas un nombre", "nan"},
        {"hexadécimal", "0x1p3"},
        {"chiffres arabes", "\u0661\u0662"},
        {"pour cent après un blanc", "5 %"},
        {"fin de ligne dans le nombre", "1\n000"},
        {"retour chariot dans le nombre", "10\r00"},
        {"espace sans chasse dans le nombre", "1\u200B000"},
        {"gluon après la virgule", "4,\u20605"},
        {"marque de sens après le signe", "-\u200E5"},
        {"310 chiffres et exposant vide", Repete('1', 310) + "e"},
        {"octets hors d'UTF-8", "\xff\xfe"},
    });
    // clang-format on
    for (const Refuse& l : lignes) {
        CAPTURE(l.nom);
        CAPTURE(l.texte);
        // NaN differs even from itself, so equality could not test it.
        CHECK(std::isnan(LireNombre(l.texte)));
    }
}

// Going out of range is not a reading error: the result is an infinity with the sign of the text,
// or zero. « 0,001e-330 » is 1e-333, below the smallest double, about 4.9e-324. In the last row
// 1e-501 times 1e501 gives exactly 1, so neither the zeros nor the exponent may be judged alone.
TEST_CASE("un nombre hors des doubles donne un infini ou un zéro") {
    // clang-format off
    const auto lignes = std::to_array<Accepte>({
        {"trop grand", "1e400", inf},
        {"trop grand, négatif et groupé", "-1 000e999", -inf},
        {"exposant au-delà des entiers", "0,001e999999999999999999", inf},
        {"trop petit", "0,001e-330", 0.0},
        {"500 zéros décimaux", "0," + Repete('0', 500) + "1e501", 1.0},
    });
    // clang-format on
    for (const Accepte& l : lignes) {
        CAPTURE(l.nom);
        CAPTURE(l.texte);
        CHECK(LireNombre(l.texte) == l.valeur);
    }
}
