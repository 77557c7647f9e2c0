// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/Calculateur.h"
#include "calc/Lecture.h"

#include <array>
#include <cmath>
#include <doctest/doctest.h>
#include <limits>
#include <string>

namespace {

// Expected value of the rows whose number exceeds the largest double. An infinity equals itself,
// so those rows pass through the same == check as the finite ones.
constexpr double inf = std::numeric_limits<double>::infinity();

// Builds texts whose length is the point of the row, up to a hundred thousand digits. The
// parentheses pick the count-then-character constructor; braces would be taken as a list of
// characters.
std::string Repete(char c, std::size_t fois) {
    return std::string(fois, c);
}

// A text LireNombre must read, with the double it must give. The checks compare with ==, so valeur
// cannot be NaN, which is unequal to itself; unreadable texts go in Refuse rows.
struct Accepte {
    std::string nom;
    std::string texte;
    double valeur;
};

// A text that must give NaN, so there is no expected value to store. The test that walks the rows
// decides whether the ambiguity flag is checked too, and which way.
struct Refuse {
    std::string nom;
    std::string texte;
};

// Un texte lu dans une zone qui admet un symbole derrière son nombre ; NaN : illisible.
struct Symbole {
    std::string nom;
    std::string texte;
    // The zone decides the outcome as much as the text does: "5%" gives 5 with PourCent, while
    // "20%" is NaN with Aucun.
    Suffixe suffixe;
    double valeur;
};

// Marks the refused rows of a Symbole table. Being NaN, it fails any == comparison, so a test has
// to ask std::isnan about it before choosing its check.
constexpr double illisible = std::numeric_limits<double>::quiet_NaN();

// Les trois zones tapées, dans l'ordre du formulaire, l'unité restant « Année ».
struct Saisie {
    std::string nom;
    std::string taux, mensualite, duree;
    // These are views and own nothing, so a row must not be given a temporary string here. When a
    // message is expected it stands in emprunt, and cout is empty.
    std::string_view emprunt, cout;
};

// Deux textes tapés l'un après l'autre dans la mensualité.
struct Retouche {
    std::string nom;
    // avant only sets up a state; emprunt is what apres alone must give, as if avant had not been
    // typed.
    std::string avant, apres;
    std::string_view emprunt;
};

// 1000 a month for 20 years at 5 %: with r = 5/1200 and n = 240, 1000 × (1 − (1 + r)^−240) / r
// rounds to 151525.313. Rows that write the same three numbers differently share this result.
constexpr std::string_view Annuite = "151 525,313";
// What is paid less what is borrowed: 240 × 1000 − 151525.313 = 88474.687. It has to change
// together with Annuite.
constexpr std::string_view Interets = "88 474,687";

void Verifier(const Saisie& s) {
    // A new Calculateur for each row keeps one row's texts from reaching the next.
    Calculateur c;
    c.ChangerTaux(s.taux);
    c.ChangerMensualite(s.mensualite);
    c.ChangerDuree(s.duree);
    // Calculer comes once the three zones are set, since the result must answer for all of them.
    // Both fields are compared as displayed text, so the grouping and the comma count as much as
    // the value.
    const Resultats r = c.Calculer();
    CHECK(r.Emprunt == s.emprunt);
    CHECK(r.Cout == s.cout);
}

} // namespace

// Blanks, tabs, line ends and invisible marks are dropped at both ends, single blanks may part
// groups of three digits, and a comma or a point starts the decimals. The long rows need digits
// and exponent weighed together before a double is formed: 1 followed by 400 zeros and e-50 is
// 1e350, hence infinite, while "-0," then 500 zeros and 1e501 is exactly −1.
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
        {"espace fine", "1\u2009000", 1000.0},
        {"espace fine autour", "\u2009-1 000\u2009", -1000.0},
        {"tabulations autour", "\t\t1 000,5\t", 1000.5},
        {"tabulation et fin de ligne d'une cellule", "800\t\r\n", 800.0},
        {"un point et deux décimales", "1.00", 1.0},
        {"un point et quatre décimales", "1.0000", 1.0},
        {"zéro, point et trois décimales", "0.125", 0.125},
        {"zéros devant le point", "01.000", 1.0},
        {"point et trois décimales sans entier", ".125", 0.125},
        {"quatre chiffres, point et trois décimales", "1000.000", 1000.0},
        {"groupé, point et trois décimales", "1 000.500", 1000.5},
        {"virgule et trois décimales", "1,000", 1.0},
        {"taux au point", "4.25", 4.25},
        {"durée au point", "1.5", 1.5},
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
        // Au-delà de 2^53, de 10^22 ou de 19 chiffres, une conversion en deux arrondis se
        // tromperait.
        {"2^53 + 1 au centième", "90071992547409,93", 90071992547409.94},
        {"trois fois 10^23", "3e23", 3e23},
        {"2^64 + 1", "18446744073709551617", 18446744073709551617.0},
        {"2^53 au milliardième de milliardième", "9,007199254740992", 9.007199254740992},
        {"10^22 fois 2^53", "9007199254740992e22", 9007199254740992e22},
        {"310 chiffres", Repete('1', 310), inf},
        {"400 zéros après la virgule", "0," + Repete('0', 400) + "1e5", 0.0},
        {"400 zéros puis exposant négatif", "1" + Repete('0', 400) + "e-50", inf},
        {"400 zéros décimaux puis exposant", "0,1" + Repete('0', 400) + "e350", inf},
        {"500 chiffres et exposant négatif", Repete('1', 500) + "e-190", inf},
        {"1320 chiffres et exposant négatif", Repete('1', 1320) + "e-1000", inf},
        {"500 zéros décimaux négatifs", "-0," + Repete('0', 500) + "1e501", -1.0},
        {"un zéro seul devant la virgule", "0,5", 0.5},
        {"quarante mille zéros devant un cinq", Repete('0', 40000) + "5", 5.0},
        {"cent mille chiffres", "0,000504" + Repete('9', 100000), 0.000505},
    });
    // clang-format on
    for (const Accepte& l : lignes) {
        // CAPTURE prints only when a later check in the same scope fails, so it has to come before
        // the check to say which row broke.
        CAPTURE(l.nom);
        CAPTURE(l.texte);
        // No tolerance: the nearest double is required. At this size doubles are 1/64 apart, so
        // 90071992547409,93 must go to 90071992547409.9375, the double that .94 also names.
        // Rounding the digits first to 2^53 and then dividing by 100 would land on .921875
        // instead.
        CHECK(LireNombre(l.texte) == l.valeur);
    }
}

TEST_CASE("une vue vide sans texte derrière vaut zéro dans chaque zone") {
    // Une std::string_view{} n'a aucun octet : la lecture ne doit en regarder aucun, pas même
    // le dernier d'un texte vide.
    struct Vide {
        std::string nom;
        Suffixe suffixe;
    };
    // clang-format off
    const auto lignes = std::to_array<Vide>({
        {"durée", Suffixe::Aucun},
        {"taux", Suffixe::PourCent},
        {"mensualité", Suffixe::Euro},
    });
    // clang-format on
    for (const Vide& l : lignes) {
        CAPTURE(l.nom);
        // The default view has a null data pointer as well as a zero size, unlike a view on "",
        // which points at a terminator. Reading even one byte here would be undefined behaviour.
        const Lecture lu = LireSaisie(std::string_view{}, l.suffixe);
        CHECK(lu.Valeur == 0.0);
        // 0.0 == -0.0 is true, so it takes the sign bit to show that an empty zone gives a
        // positive zero.
        CHECK_FALSE(std::signbit(lu.Valeur));
        CHECK_FALSE(lu.Ambigu);
        CHECK_FALSE(lu.HorsDesDoubles);
        // Zero is held as an empty digit string, not as "0"; the test on the exact number expects
        // the same form.
        CHECK(lu.Nombre.Chiffres.empty());
    }
}

// Thousands follow a strict form: a first group of one to three digits that does not begin with
// zero, then groups of exactly three, with one blank between them. So "0 125", "1 0000" and "1
// 000" are refused. Tabs, line ends and invisible marks are accepted around a number but not
// inside it. In the row with the lone 0xC2 byte the literal is split, because a hexadecimal escape
// would otherwise swallow the digits behind it.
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
        {"tabulation entre deux cellules", "800\t240"},
        {"tabulation entre les milliers", "1\t000"},
        {"tabulation avant la virgule", "1000\t,5"},
        {"tabulation dans les décimales", "4,5\t25"},
        {"tabulation après le signe", "-\t5"},
        {"tabulation après un blanc des milliers", "1 \t000"},
        {"deux espaces fines", "1\u2009\u2009000"},
        {"espace fine avant la virgule", "1\u2009,5"},
        {"fin de ligne dans l'exposant", "1e\n5"},
        {"espace de cadratin", "1\u2003000"},
        {"octets hors d'UTF-8", "\xff\xfe"},
        {"octet de tête d'insécable seul entre les milliers", "1\xC2" "000"},
        {"octet de fin d'un gluon seul après le nombre", "5\xA0"},
        {"deux-points d'une heure", "1:30"},
        {"premier groupe d'un zéro", "0 125"},
        {"premier groupe de deux zéros", "00 005"},
        {"premier groupe d'un zéro, négatif", "-0 125"},
        {"premier groupe d'un zéro, mensualité", "0 500"},
        {"premier groupe de trois chiffres qui commence par zéro", "012 345"},
        {"premier groupe d'un zéro, décimales", "0 125,5"},
        {"un nombre sans zone ne prend pas d'euro", "20 €"},
        {"un nombre sans zone ne prend pas de pour cent", "20 %"},
    });
    // clang-format on
    for (const Refuse& l : lignes) {
        CAPTURE(l.nom);
        CAPTURE(l.texte);
        // NaN is unequal to everything, itself included, so == cannot test this result.
        CHECK(std::isnan(LireNombre(l.texte)));
        // Une vue découpée dans un texte plus long : la lecture ne regarde rien derrière elle.
        const std::string suivi = l.texte + "5";
        // The added 5 makes several texts readable if the reader runs past its view: "1e" would
        // become 1e5, "1 00" would become 1005 and "-" would become −5. The cut is made on a view
        // because std::string::substr would copy the text and put a terminator behind it instead
        // of the 5.
        CHECK(std::isnan(LireNombre(std::string_view(suivi).substr(0, l.texte.size()))));
    }
}

// One to three digits not starting with zero, a point, then exactly three digits: "1.000" may mean
// 1 or 1000, so no value is chosen. Sign, exponent and surrounding blanks do not settle it.
// "0.125", "01.000", "1000.000" and "1 000.500" stay readable in the first table, because their
// whole part could not stand before a thousands point.
TEST_CASE("un point suivi de trois chiffres peut être celui des milliers : ambigu") {
    // clang-format off
    const auto lignes = std::to_array<Refuse>({
        {"un millier", "1.000"},
        {"dix milliers", "10.000"},
        {"cent cinquante milliers", "150.000"},
        {"taux au millième", "4.125"},
        {"le plus grand", "999.999"},
        {"moins", "-1.000"},
        {"plus", "+1.000"},
        {"signe moins unicode", "\u22121.000"},
        {"exposant", "1.000e2"},
        {"exposant négatif", "1.000E-3"},
        {"exposant hors des doubles", "1.000e999"},
        {"blancs et fin de ligne autour", " \t1.000\u00A0\r\n"},
    });
    // clang-format on
    for (const Refuse& l : lignes) {
        CAPTURE(l.nom);
        CAPTURE(l.texte);
        // LireNombre returns a bare double, so an ambiguous text looks the same as an unreadable
        // one there; it takes a Lecture to tell them apart.
        CHECK(std::isnan(LireNombre(l.texte)));
        // The ambiguity lies in the number, so it must not depend on which symbol the zone admits.
        for (const Suffixe suffixe : {Suffixe::Aucun, Suffixe::PourCent, Suffixe::Euro}) {
            const Lecture lu = LireSaisie(l.texte, suffixe);
            // Both results matter: the flag separates this case from an unreadable text, and NaN
            // keeps a caller that ignores the flag from computing with a guessed value.
            CHECK(lu.Ambigu);
            CHECK(std::isnan(lu.Valeur));
        }
    }
}

// A start such as 1.000 is not enough to raise the flag; the rest of the text must be well formed
// too. "1.000e" begins like an ambiguous number but its exponent is empty, so the verdict depends
// on the whole text.
TEST_CASE("un texte qui n'est un nombre d'aucune façon n'est pas ambigu") {
    // clang-format off
    const auto lignes = std::to_array<Refuse>({
        {"deux points", "1.000.000"},
        {"point puis virgule", "1.000,00"},
        {"exposant vide", "1.000e"},
        {"lettre après", "1.000x"},
        {"blanc dans les décimales", "1.000 000"},
        {"tabulation avant les décimales", "1\t.000"},
    });
    // clang-format on
    for (const Refuse& l : lignes) {
        CAPTURE(l.nom);
        CAPTURE(l.texte);
        const Lecture lu = LireSaisie(l.texte, Suffixe::Aucun);
        // NaN with the flag down means unreadable. Calculateur must answer with a different
        // message for each case, as the test on its zones checks further down.
        CHECK_FALSE(lu.Ambigu);
        CHECK(std::isnan(lu.Valeur));
    }
}

// One symbol, the zone's own, may close the number, stuck to it or after a single blank; a tab, a
// line end or an invisible mark in between is refused. Blanks outside the symbol are dropped, so "
// \t5 %\r\n" gives 5. A symbol without a number is not an empty zone: "" is zero but "%" is NaN.
TEST_CASE("le taux peut finir par « % », la mensualité par « € », et rien d'autre") {
    constexpr Suffixe pourCent = Suffixe::PourCent;
    constexpr Suffixe euro = Suffixe::Euro;
    constexpr Suffixe aucun = Suffixe::Aucun;
    // clang-format off
    const auto lignes = std::to_array<Symbole>({
        {"taux et pour cent", "4,5 %", pourCent, 4.5},
        {"pour cent collé", "5%", pourCent, 5.0},
        {"pour cent après une espace fine insécable", "4,5\u202F%", pourCent, 4.5},
        {"pour cent après une espace insécable", "4,5\u00A0%", pourCent, 4.5},
        {"taux négatif en pour cent", "-2 %", pourCent, -2.0},
        {"pour cent derrière un exposant", "5e-1%", pourCent, 0.5},
        {"pour cent entouré de blancs", " \t5 %\r\n", pourCent, 5.0},
        {"pour cent puis invisible", "5 %\u200B", pourCent, 5.0},
        {"milliers et euro", "1 000 €", euro, 1000.0},
        {"euro collé", "1000€", euro, 1000.0},
        {"milliers, décimales et euro", "1 000,00 €", euro, 1000.0},
        {"euro après une espace fine", "1 000\u2009€", euro, 1000.0},
        {"sans symbole", "1000", euro, 1000.0},
        {"euro dans le taux", "5 €", pourCent, illisible},
        {"pour cent dans la mensualité", "1000 %", euro, illisible},
        {"pour cent dans la durée", "20%", aucun, illisible},
        {"euro dans la durée", "20 €", aucun, illisible},
        {"deux pour cent", "5%%", pourCent, illisible},
        {"pour cent, blanc, pour cent", "5 % %", pourCent, illisible},
        {"deux euros", "1000 € €", euro, illisible},
        {"pour cent devant", "% 5", pourCent, illisible},
        {"euro devant", "€1000", euro, illisible},
        {"pour cent seul", "%", pourCent, illisible},
        {"euro seul après un blanc", " €", euro, illisible},
        {"signe et pour cent seuls", "-%", pourCent, illisible},
        {"deux blancs avant pour cent", "5  %", pourCent, illisible},
        {"tabulation avant pour cent", "5\t%", pourCent, illisible},
        {"fin de ligne avant euro", "1000\n€", euro, illisible},
        {"invisible avant pour cent", "5\u200B%", pourCent, illisible},
        {"pour cent au milieu", "4%,5", pourCent, illisible},
        {"blanc des milliers inachevé avant euro", "1 00 €", euro, illisible},
        {"euro en lettres", "1000 EUR", euro, illisible},
    });
    // clang-format on
    for (const Symbole& l : lignes) {
        CAPTURE(l.nom);
        CAPTURE(l.texte);
        const Lecture lu = LireSaisie(l.texte, l.suffixe);
        // Refused rows must be plainly unreadable: no text here has the point and three digits
        // that would raise the flag.
        CHECK_FALSE(lu.Ambigu);
        // The expected NaN needs its own check, because comparing it with == would fail even on a
        // correct result.
        if (std::isnan(l.valeur))
            CHECK(std::isnan(lu.Valeur));
        else
            CHECK(lu.Valeur == l.valeur);
    }
}

// The exponent has to be combined with the position of the digits before deciding on overflow.
// After 20000 decimal zeros, 1e99999 is 10^79998, an infinity, but 1e9999 is 10^−10002, a zero,
// although both exponents look far too large for a double.
TEST_CASE("un nombre hors des doubles donne un infini ou un zéro") {
    // clang-format off
    const auto lignes = std::to_array<Accepte>({
        {"trop grand", "1e400", inf},
        {"trop grand, négatif et groupé", "-1 000e999", -inf},
        {"exposant au-delà des entiers", "0,001e999999999999999999", inf},
        {"exposant de cinq chiffres après vingt mille zéros", "0," + Repete('0', 20000) + "1e99999", inf},
        {"vingt mille zéros devant un exposant de quatre chiffres", "0," + Repete('0', 20000) + "1e9999", 0.0},
        {"trop petit", "0,001e-330", 0.0},
        {"trop petit, négatif", "-0,001e-330", -0.0},
        {"bien trop petit, négatif", "-1e-500", -0.0},
        {"500 zéros décimaux", "0," + Repete('0', 500) + "1e501", 1.0},
    });
    // clang-format on
    for (const Accepte& l : lignes) {
        CAPTURE(l.nom);
        CAPTURE(l.texte);
        const double lu = LireNombre(l.texte);
        // Infinities of opposite signs differ under ==, but 0.0 == -0.0 holds, which leaves rows
        // such as "-1e-500" to the sign check that follows.
        CHECK(lu == l.valeur);
        // Un zéro garde le signe tapé.
        CHECK(std::signbit(lu) == std::signbit(l.valeur));
    }
}

TEST_CASE("un nombre non nul qu'aucun double ne porte le dit") {
    struct Zero {
        std::string nom;
        std::string texte;
        // True when the typed number is not zero yet its double is 0 or infinite. 1e-310 still has
        // a subnormal double, and "0,0e-400" is a true zero whatever its exponent, so both expect
        // false.
        bool horsDesDoubles;
    };
    // clang-format off
    const auto lignes = std::to_array<Zero>({
        {"sous les doubles", "1e-400", true},
        {"sous les doubles, négatif", "-1e-44530", true},
        {"décimales puis exposant", "0,001e-330", true},
        {"400 zéros décimaux", "0," + Repete('0', 400) + "1e5", true},
        {"sous-normal", "1e-310", false},
        {"zéro", "0", false},
        {"zéro négatif", "-0", false},
        {"zéro et décimales", "0,000", false},
        {"zéro et exposant", "0e5", false},
        {"zéro décimal sous les doubles", "0,0e-400", false},
        {"vide", "", false},
        {"au-delà des doubles", "1e400", true},
        {"au-delà des doubles, négatif", "-1 000e999", true},
        {"le plus grand double", "1,7976931348623157e308", false},
    });
    // clang-format on
    for (const Zero& l : lignes) {
        CAPTURE(l.nom);
        CAPTURE(l.texte);
        // Valeur cannot tell a typed 0 from 1e-400, both being zero as doubles, so the flag is
        // checked by itself.
        CHECK(LireSaisie(l.texte, Suffixe::Aucun).HorsDesDoubles == l.horsDesDoubles);
    }
}

// The number is its digits taken as an integer, times ten to the power Exposant: "0012,500" is 125
// × 10^−1 and "2,5E-2" is 25 × 10^−3. Zero has a single form, the default Decimal, whatever sign
// or exponent was typed.
TEST_CASE("le nombre tapé est rendu sans perte, sans zéros de tête ni de queue") {
    struct Exact {
        std::string nom;
        std::string texte;
        // An exponent out of range stops at plus or minus ExposantSature and stays exactly there:
        // the three decimals of "0,001e99999999999999999999" do not pull it back by 3, which would
        // pass for a real exponent.
        Decimal nombre;
    };
    // clang-format off
    const auto lignes = std::to_array<Exact>({
        {"zéros autour", "0012,500", {false, "125", -1}},
        {"milliers", "1 000", {false, "1", 3}},
        {"exposant et décimales", "2,5E-2", {false, "25", -3}},
        {"zéro négatif et exposant", "-0,000e308", {}},
        {"vide", "", {}},
        {"hors des doubles, négatif", "-1e400", {true, "1", 400}},
        {"zéros au milieu", "0,0005" + Repete('0', 5) + "1", {false, "5000001", -10}},
        {"quarante mille zéros devant", Repete('0', 40000) + "5", {false, "5", 0}},
        {"mille neuf", "0," + Repete('9', 1000), {false, Repete('9', 1000), -1000}},
        {"exposant saturé", "1e99999999999999999999", {false, "1", ExposantSature}},
        {"exposant négatif saturé", "-12e-99999999999999999999", {true, "12", -ExposantSature}},
        {"exposant saturé derrière des décimales", "0,001e99999999999999999999", {false, "1", ExposantSature}},
        {"exposant porté au plafond par les chiffres", "1000e99999999999999997", {false, "1", ExposantSature}},
        {"exposant au-delà du plafond derrière des décimales", "0,001e100000000000000002", {false, "1", ExposantSature}},
        {"exposant négatif au plafond devant des zéros", "1000e-100000000000000000", {false, "1", -ExposantSature}},
    });
    // clang-format on
    for (const Exact& l : lignes) {
        CAPTURE(l.nom);
        // Nombre is taken by value, because the Lecture it belongs to is a temporary that ends
        // with this statement.
        const Decimal lu = LireSaisie(l.texte, Suffixe::Aucun).Nombre;
        // Compared field by field, so a failure shows whether the sign, the digits or the power is
        // wrong.
        CHECK(lu.Negatif == l.nombre.Negatif);
        CHECK(lu.Chiffres == l.nombre.Chiffres);
        CHECK(lu.Exposant == l.nombre.Exposant);
    }
}

// A payment too small for a double can still matter. At 100 % over −2400 years, (1 + 1/12)^28800
// is about 1.4 × 10^1001; times 12 and times 1e-1000, it gives the 168,982 expected. Taking
// 1e-1000 as its double, zero, would give 0,000. At −2500 years the result passes the display
// limit, and at −1500 it rounds to nothing.
TEST_CASE("une mensualité ou une durée lue 0 mais non nulle n'est pas un zéro tapé") {
    // clang-format off
    const auto lignes = std::to_array<Saisie>({
        {"mensualité sous les doubles, taux impossible", "-2400", "-1e-44530", "10", Message::TauxImpossible, ""},
        {"durée sous les doubles, taux impossible", "-2400", "1000", "1e-400", Message::TauxImpossible, ""},
        {"mensualité nulle, taux impossible", "-2400", "-0", "10", Message::TauxImpossible, ""},
        {"mensualité sous les doubles, durée hors des doubles", "5", "-1e-400", "1e308", "0,000", "0,000"},
        {"mensualité sous les doubles, puissance immense", "100", "1e-1000", "-2400", "-168,982", "168,982"},
        {"mensualité sous les doubles, puissance trop grande", "100", "1e-1000", "-2500", Message::TropGrand, ""},
        {"mensualité sous les doubles, puissance trop petite", "100", "1e-1000", "-1500", "0,000", "0,000"},
    });
    // clang-format on
    for (const Saisie& l : lignes) {
        CAPTURE(l.nom);
        Verifier(l);
    }
}

// Zones are judged in the order rate, payment, duration, and the first bad one gives the message:
// with "4.125", "abc" and "20.000" it is the rate. Unreadable and ambiguous rank the same, so
// "abc" in the rate hides an ambiguous payment. The readable rows write 5, 1000 and 20 in various
// ways and must come to the same two amounts.
TEST_CASE("la zone lue de deux façons le dit") {
    // clang-format off
    const auto lignes = std::to_array<Saisie>({
        {"taux ambigu", "4.125", "1000", "20", Message::TauxAmbigu, ""},
        {"mensualité ambiguë", "5", "1.000", "20", Message::MensualiteAmbigue, ""},
        {"durée ambiguë", "5", "1000", "20.000", Message::DureeAmbigue, ""},
        {"le taux d'abord", "4.125", "abc", "20.000", Message::TauxAmbigu, ""},
        {"taux illisible avant mensualité ambiguë", "abc", "1.000", "20", Message::TauxIllisible, ""},
        {"mensualité illisible avant durée ambiguë", "5", "abc", "20.000", Message::MensualiteIllisible, ""},
        {"mensualité négative ambiguë", "5", "-1.000", "20", Message::MensualiteAmbigue, ""},
        {"mensualité de deux cellules", "5", "800\t240", "20", Message::MensualiteIllisible, ""},
        {"durée et sa tabulation de cellule", "5", "1000", "20\t", Annuite, Interets},
        {"mensualité à l'espace fine", "5", "1\u2009000", "20", Annuite, Interets},
        {"mensualité au point et quatre décimales", "5", "1000.0000", "20", Annuite, Interets},
        {"taux en pour cent", "5 %", "1000", "20", Annuite, Interets},
        {"taux en pour cent collé", "5%", "1000", "20", Annuite, Interets},
        {"mensualité en euros", "5", "1 000,00 €", "20", Annuite, Interets},
        {"mensualité en euros collés", "5", "1000€", "20", Annuite, Interets},
        {"taux en euros", "5 €", "1000", "20", Message::TauxIllisible, ""},
        {"mensualité en pour cent", "5", "1000 %", "20", Message::MensualiteIllisible, ""},
        {"durée en pour cent", "5", "1000", "20 %", Message::DureeIllisible, ""},
        {"durée en euros", "5", "1000", "20 €", Message::DureeIllisible, ""},
        {"deux pour cent au taux", "5%%", "1000", "20", Message::TauxIllisible, ""},
        {"mensualité ambiguë en euros", "5", "1.000 €", "20", Message::MensualiteAmbigue, ""},
        {"taux ambigu en pour cent", "4.125 %", "1000", "20", Message::TauxAmbigu, ""},
    });
    // clang-format on
    for (const Saisie& l : lignes) {
        CAPTURE(l.nom);
        Verifier(l);
    }
}

// Calculateur keeps its zones between calls, so whatever the first text left behind, a flag or a
// NaN, must be replaced as a whole by the second.
TEST_CASE("une mensualité retapée ne garde rien de la précédente") {
    // clang-format off
    const auto lignes = std::to_array<Retouche>({
        {"ambiguë puis illisible", "1.000", "abc", Message::MensualiteIllisible},
        {"ambiguë puis lisible", "1.000", "1000", Annuite},
        {"ambiguë puis vide", "1.000", "", "0,000"},
        {"illisible puis ambiguë", "abc", "1.000", Message::MensualiteAmbigue},
    });
    // clang-format on
    for (const Retouche& l : lignes) {
        CAPTURE(l.nom);
        // Rebuilt for each row, so its only history is the avant and apres pair.
        Calculateur c;
        // The rate and the duration are readable and fixed, so an error message can only come from
        // the payment.
        c.ChangerTaux("5");
        c.ChangerDuree("20");
        c.ChangerMensualite(l.avant);
        // Typed straight over the first text, with no Calculer in between. After "1.000", an empty
        // text must give 0,000 and not the ambiguity message.
        c.ChangerMensualite(l.apres);
        // Messages come out through Emprunt, so this one field is enough to tell a leftover from
        // the new reading.
        CHECK(c.Calculer().Emprunt == l.emprunt);
    }
}
