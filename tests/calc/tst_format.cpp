// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/MotifMontant.h"
#include "calc/Reference.h"

#include <array>
#include <doctest/doctest.h>
#include <limits>
#include <string>
#include <string_view>

namespace {

// Des motifs que LireMotif accepte, autres que celui de l'affichage.
constexpr std::array AutresMotifs{LireMotif("#,##0.00"), LireMotif("## ##0,0"),
                                  LireMotif("#'##0,000000000")};

struct Refus {
    std::string_view nom, motif, defaut;
};

struct Montant {
    std::string_view nom;
    double valeur;
    std::string_view texte;
};

struct AutreMontant {
    std::string_view nom;
    std::size_t motif;
    double valeur;
    std::string_view texte;
};

} // namespace

TEST_CASE("affichage") {
    CHECK(MotifMontant.Decimales() == 3);
    CHECK(MotifMontant.TailleGroupe() == 3);
    CHECK(MotifMontant.Separateur() == ' ');
    CHECK(MotifMontant.SigneDecimal() == ',');
}

TEST_CASE("motifs refusés") {
    // clang-format off
    constexpr std::array lignes{
        Refus{"motif de l'affichage", "### ### ### ##0.000", ""},
        Refus{"à l'anglaise", "#,##0.00", ""},
        Refus{"vide", "", "pas de signe décimal"},
        Refus{"sans décimales", "0", "pas de signe décimal"},
        Refus{"signe sans décimales", "# ##0,", "pas de décimales"},
        Refus{"dix décimales", "# ##0,0000000000", "plus de neuf décimales"},
        Refus{"décimales en #", "# ##0,0#", "pas de décimales"},
        Refus{"zéros obligatoires", "000.0", "un seul 0 dans la partie entière"},
        Refus{"zéro au milieu", "# #00,0", "un seul 0 dans la partie entière"},
        Refus{"sans zéro des unités", "# ###,0", "pas de 0 devant le signe décimal"},
        Refus{"sans groupes", "##0,000", "pas de séparateur de groupes"},
        Refus{"deux séparateurs", "# ### ##0,0", ""},
        Refus{"séparateurs différents", "#.### ##0,0", "séparateurs différents"},
        Refus{"groupes inégaux", "# ## ##0,0", "groupes de tailles différentes"},
        Refus{"séparateur doublé", "#  ##0,0", "groupes de tailles différentes"},
        Refus{"séparateur au bout", "##0 ,0", "pas de 0 devant le signe décimal"},
        Refus{"séparateur devant", " ##0,0", "premier groupe vide ou trop long"},
        Refus{"premier groupe long", "#### ##0,0", "premier groupe vide ou trop long"},
        Refus{"signe aussi séparateur", "#,##0,0", "le signe décimal sépare aussi les groupes"},
        Refus{"chiffre séparateur", "#1##0,0", "un chiffre comme séparateur"},
        Refus{"chiffre décimal", "# ##0100", "un chiffre comme signe décimal"},
    };
    // clang-format on
    for (const Refus& ligne : lignes) {
        CAPTURE(ligne.nom);
        CHECK(std::string(DefautDuMotif(ligne.motif)) == std::string(ligne.defaut));
    }
}

TEST_CASE("montants") {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // clang-format off
    constexpr std::array lignes{
        Montant{"zéro", 0.0, "0,000"},
        Montant{"zéro négatif", -0.0, "0,000"},
        Montant{"négatif arrondi à zéro", -0.0004, "0,000"},
        Montant{"négatif juste au-delà du demi", -0.0005, "-0,001"},
        Montant{"demi stocké au-dessus", 2.0005, "2,001"},
        // Le double de 1,0005 est un peu en dessous : seul le calcul depuis les décimales tapées
        // en fait un demi (tst_calculateur).
        Montant{"demi stocké en dessous", 1.0005, "1,000"},
        Montant{"juste sous le demi", 1.0004999999999, "1,000"},
        Montant{"arrondi qui ajoute un groupe", 999999.9995, "1 000 000,000"},
        Montant{"demi exact au pair", 1000.0625, "1 000,063"},
        Montant{"demi exact au pair négatif", -1000.0625, "-1 000,063"},
        Montant{"sous le demi exact", 1000.0624999999, "1 000,062"},
        Montant{"au-dessus du demi exact", 1000.0625000001, "1 000,063"},
        Montant{"demi qui ajoute un chiffre", 999.9995, "1 000,000"},
        Montant{"sous le demi qui ajoute un chiffre", 999.99949999999, "999,999"},
        Montant{"demi stocké en dessous, sept chiffres", 1999999.9995, "1 999 999,999"},
        Montant{"sous ce demi", 1999999.9994999, "1 999 999,999"},
        Montant{"plus petit demi", 0.0005, "0,001"},
        Montant{"sous le plus petit demi", 0.00049999999999, "0,000"},
        Montant{"dix chiffres, demi", 12345678901.2345, "12 345 678 901,235"},
        Montant{"onze chiffres, demi à 15 chiffres seulement", 27078292356.768471, "27 078 292 356,768"},
        Montant{"dix chiffres, à dix unités binaires d'un demi", 2707829235.676495, "2 707 829 235,676"},
        Montant{"douze chiffres, demi exact", 123456789012.0625, "123 456 789 012,063"},
        Montant{"treize chiffres, demi exact", 1234567890123.0625, "1 234 567 890 123,063"},
        Montant{"sans groupe", 123.0, "123,000"},
        Montant{"premier groupe", 1234.0, "1 234,000"},
        Montant{"premier exemple", 151525.3130743, "151 525,313"},
        Montant{"négatif groupé", -12963.9412548, "-12 963,941"},
        Montant{"douze chiffres", 123456789012.0, "123 456 789 012,000"},
        Montant{"au-delà de douze chiffres", 1e15, "1 000 000 000 000 000,000"},
        Montant{"inexact en binaire", 0.1 + 0.2, "0,300"},
        Montant{"pas de nombre", std::numeric_limits<double>::quiet_NaN(), ""},
        Montant{"infini", inf, ""},
        Montant{"moins l'infini", -inf, ""},
    };
    // clang-format on
    for (const Montant& ligne : lignes) {
        CAPTURE(ligne.nom);
        CHECK(FormaterNombre(ligne.valeur, MotifMontant) == std::string(ligne.texte));
    }
}

TEST_CASE("chaque nombre de décimales, au plus grand demi exact") {
    struct Decimales {
        Motif motif;
        double demi;
        std::string_view texte, arrondi, petit;
    };
    // Le plus grand double qui soit un demi exact à d décimales a 53 - (d + 1) bits entiers ;
    // le chiffre avant le demi est pair, où l'arrondi au pair ne monterait pas. Puis 10^18 + 5
    // et -7 unités de la dernière décimale, déjà arrondis.
    // clang-format off
    constexpr std::array lignes{
        Decimales{LireMotif("### ##0,0"), 2251799813685247.25, "2 251 799 813 685 247,3", "100 000 000 000 000 000,5", "-0,7"},
        Decimales{LireMotif("### ##0,00"), 1125899906842623.625, "1 125 899 906 842 623,63", "10 000 000 000 000 000,05", "-0,07"},
        Decimales{LireMotif("### ##0,000"), 562949953421311.8125, "562 949 953 421 311,813", "1 000 000 000 000 000,005", "-0,007"},
        Decimales{LireMotif("### ##0,0000"), 281474976710655.90625, "281 474 976 710 655,9063", "100 000 000 000 000,0005", "-0,0007"},
        Decimales{LireMotif("### ##0,00000"), 140737488355327.953125, "140 737 488 355 327,95313", "10 000 000 000 000,00005", "-0,00007"},
        Decimales{LireMotif("### ##0,000000"), 70368744177663.9765625, "70 368 744 177 663,976563", "1 000 000 000 000,000005", "-0,000007"},
        Decimales{LireMotif("### ##0,0000000"), 35184372088831.98828125, "35 184 372 088 831,9882813", "100 000 000 000,0000005", "-0,0000007"},
        Decimales{LireMotif("### ##0,00000000"), 17592186044415.994140625, "17 592 186 044 415,99414063", "10 000 000 000,00000005", "-0,00000007"},
        Decimales{LireMotif("### ##0,000000000"), 8796093022207.9970703125, "8 796 093 022 207,997070313", "1 000 000 000,000000005", "-0,000000007"},
    };
    // clang-format on
    for (const Decimales& l : lignes) {
        CAPTURE(l.motif.Decimales());
        CHECK(FormaterNombre(l.demi, l.motif) == std::string(l.texte));
        CHECK(FormaterNombre(-l.demi, l.motif) == "-" + std::string(l.texte));
        CHECK(FormaterArrondi({1, 5}, l.motif) == std::string(l.arrondi));
        CHECK(FormaterArrondi({0, -7}, l.motif) == std::string(l.petit));
    }
}

TEST_CASE("autres motifs") {
    // clang-format off
    constexpr std::array lignes{
        AutreMontant{"anglais, zéro", 0, 0.0, "0.00"},
        AutreMontant{"anglais, groupes", 0, -1234567.891, "-1,234,567.89"},
        AutreMontant{"anglais, demi", 0, 0.125, "0.13"},
        AutreMontant{"anglais, sous le demi", 0, 0.12499999, "0.12"},
        AutreMontant{"une décimale, demi stocké en dessous", 1, 99999.95, "99 999,9"},
        AutreMontant{"une décimale, demi exact", 1, 99999.75, "99 999,8"},
        AutreMontant{"une décimale, moins d'un", 1, 0.04, "0,0"},
        AutreMontant{"neuf décimales", 2, 1234.5, "1'234,500000000"},
        AutreMontant{"neuf décimales, demi", 2, 0.0000000005, "0,000000001"},
        AutreMontant{"neuf décimales, dix chiffres", 2, 12345.0000000005, "12'345,000000001"},
    };
    // clang-format on
    for (const AutreMontant& ligne : lignes) {
        CAPTURE(ligne.nom);
        CHECK(FormaterNombre(ligne.valeur, AutresMotifs.at(ligne.motif)) ==
              std::string(ligne.texte));
    }
}
