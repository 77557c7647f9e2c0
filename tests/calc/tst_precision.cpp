// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Les montants affichés face à une référence calculée depuis les textes tapés, à 300 chiffres
// décimaux : chaque montant doit en être l'arrondi exact, ou « Résultat trop grand » au-delà
// de la limite.
#include "calc/Calculateur.h"
#include "calc/Formule.h"
#include "calc/Lecture.h"

#include <array>
#include <boost/math/special_functions/expm1.hpp>
#include <boost/math/special_functions/log1p.hpp>
#include <boost/multiprecision/cpp_dec_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <doctest/doctest.h>
#include <random>
#include <string>
#include <string_view>

namespace {

using Reel = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<300>,
                                           boost::multiprecision::et_off>;

// The texts as typed, unit included. The references take "Mois" as months and any other unit as
// years.
struct Saisie {
    std::string taux, mensualite, duree, unite;
};

// "1 000,50" → "1000.50" : la référence lit le texte comme une personne, sans LireNombre.
Reel Lire(std::string_view texte) {
    std::string simple;
    // Only the plain space is removed and the comma turned into a point; an exponent passes
    // through untouched. Rows meant for this reader must therefore avoid other blanks and symbols
    // such as % or €.
    for (char c : texte)
        if (c != ' ')
            simple.push_back(c == ',' ? '.' : c);
    // An empty text counts as zero, without handing Boost an empty string to parse.
    return simple.empty() ? Reel(0) : Reel(simple);
}

// Declared ahead because Attendu calls it before its definition.
std::string Ecrire(bool negatif, std::string chiffres);

// L'affichage attendu d'un montant exact : arrondi au millième loin de zéro ; à 10^-250 près
// d'un demi, c'en est un (les lignes n'ont pas de taux assez petit pour en approcher sans l'être).
std::string Attendu(const Reel& valeur) {
    // Rounding works on the absolute value, so that going up means going away from zero; the sign
    // comes back in Ecrire. 1000,0625 becomes 1000062.5 thousandths, an exact half, and shows as 1
    // 000,063.
    const Reel milliemes = abs(valeur) * 1000;
    const Reel entier = floor(milliemes);
    const Reel reste = milliemes - entier;
    // Dividing a rate by 1200 often does not end within 300 digits, so a true half may come out a
    // hair under or over 0.5. The margin brings both back to the half, which rounds up.
    const bool demi = abs(reste - Reel(0.5)) < Reel("1e-250");
    const Reel arrondi = demi || reste > Reel(0.5) ? entier + 1 : entier;
    // The limit is tested after rounding: 999999999999999999999,9995 rounds up to 10^24
    // thousandths and is too large, while the same number ending in ,9994 still fits.
    if (arrondi >= Reel("1e24"))
        return std::string(Message::TropGrand);
    // Un entier : ses chiffres avant le point (la conversion en cpp_int de Boost 1.74 déborde
    // sur zéro). Boost 1.74 écrit un point, 1.83 n'en écrit pas pour un entier.
    std::string chiffres = arrondi.str(0, std::ios_base::fixed);
    if (const std::size_t point = chiffres.find('.'); point != std::string::npos)
        chiffres.resize(point);
    // Ecrire cuts and groups by position, so anything but digits, such as an exponent, would yield
    // a plausible but wrong text. REQUIRE stops the test there.
    REQUIRE(!chiffres.empty());
    REQUIRE(chiffres.find_first_not_of("0123456789") == std::string::npos);
    return Ecrire(valeur < 0, chiffres);
}

// Des millièmes entiers en texte affiché : "-12 963,941".
std::string Ecrire(bool negatif, std::string chiffres) {
    // Pads to one whole digit and three decimals at least: "5" becomes "0005", then "0,005".
    while (chiffres.size() < 4)
        chiffres.insert(0, 1, '0');
    std::string texte;
    const std::size_t entiers = chiffres.size() - 3;
    for (std::size_t i = 0; i < entiers; ++i) {
        // A space goes before a digit when the whole digits left, itself included, are a multiple
        // of three. 12963941 has five whole digits, so the space falls before the third and gives
        // 12 963,941; i > 0 prevents a leading one.
        if (i > 0 && (entiers - i) % 3 == 0)
            texte.push_back(' ');
        texte.push_back(chiffres[i]);
    }
    texte += "," + chiffres.substr(entiers);
    // An amount that rounds to zero loses its sign: −0.0004 shows as 0,000.
    if (negatif && chiffres.find_first_not_of('0') != std::string::npos)
        texte.insert(0, 1, '-');
    return texte;
}

struct Reference {
    std::string emprunt, cout;
};

// Derives the displayed texts from capital = m × (1 − (1 + r)^−n) / r, where r is the monthly rate
// as a fraction and n the number of months. A yearly 5 % gives r = 5/1200, and 20 years give n =
// 240.
Reference Calculer(const Saisie& s) {
    const Reel r = Lire(s.taux) / 1200;
    const Reel m = Lire(s.mensualite);
    const Reel n = Lire(s.duree) * (s.unite == "Mois" ? 1 : 12);
    if (m == 0 || n == 0)
        return {"0,000", "0,000"};
    // A rate of −1200 % or less makes 1 + r zero or negative, where the logarithm used below has
    // no finite real value.
    if (1 + r <= 0)
        return {std::string(Message::TauxImpossible), ""};
    // At r = 0 the formula would divide by zero, and its limit is m × n. Elsewhere expm1 and log1p
    // keep the digits of a tiny r: with r near 1e-403, 1 + r would round to 1 and the difference
    // would vanish.
    const Reel capital =
        r == 0 ? Reel(m * n) : Reel(m * -boost::math::expm1(-n * boost::math::log1p(r)) / r);
    // Taken from the unrounded capital, so each amount is rounded once, on its own. The two
    // displayed amounts may therefore not add up exactly to the displayed total.
    const Reel cout = m * n - capital;
    const std::string emprunt = Attendu(capital);
    const std::string texteCout = Attendu(cout);
    // One amount over the limit replaces both, even if the other would fit.
    if (emprunt == Message::TropGrand || texteCout == Message::TropGrand)
        return {std::string(Message::TropGrand), ""};
    return {emprunt, texteCout};
}

void Verifier(const Saisie& s) {
    CAPTURE(s.taux);
    CAPTURE(s.mensualite);
    CAPTURE(s.duree);
    CAPTURE(s.unite);
    Calculateur c;
    c.ChangerTaux(s.taux);
    c.ChangerMensualite(s.mensualite);
    c.ChangerDuree(s.duree);
    c.ChoisirUnite(s.unite);
    // The binding goes by the member order of Resultats, the loan first and then the cost.
    const auto [emprunt, cout] = c.Calculer();
    const Reference attendu = Calculer(s);
    CHECK(emprunt == attendu.emprunt);
    CHECK(cout == attendu.cout);
}

struct Ligne {
    std::string_view nom;
    Saisie saisie;
};

using Entier = boost::multiprecision::cpp_int;
using Rationnel = boost::multiprecision::cpp_rational;

// n must not be negative, since the cast to unsigned would turn it into a huge power. LireExact
// negates a negative exponent and divides instead.
Entier Puissance10(long long n) {
    return boost::multiprecision::pow(Entier(10), static_cast<unsigned>(n));
}

// "-0,000504999", "1 000", "1e-400" en rationnel exact, sans la lecture du programme.
Rationnel LireExact(std::string_view texte) {
    bool negatif = false;
    std::string chiffres;
    long long decimales = 0, exposant = 0;
    bool apres = false;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '-')
            negatif = true;
        else if (c == ',' || c == '.')
            apres = true;
        else if (c >= '0' && c <= '9') {
            chiffres.push_back(c);
            decimales += apres ? 1 : 0;
        } else if (c == 'e' || c == 'E') {
            // stoll reads the exponent with its own sign. The loop must stop here, or the minus of
            // "1e-400" would make the whole number negative and the digits 400 would join the
            // mantissa.
            exposant = std::stoll(std::string(texte.substr(i + 1)));
            break;
        }
    }
    // Sans ses zéros de tête : Boost lirait "0504" en octal.
    chiffres.erase(0, chiffres.find_first_not_of('0'));
    // For a text made of zeros, find_first_not_of returns npos and the erase above empties the
    // string, hence the "0".
    const Entier n(chiffres.empty() ? std::string("0") : chiffres);
    // Each decimal lowers the power by one: "-0,000504999" leaves 504999 with nine decimals, so e
    // = −9 and the value is −504999 / 10^9.
    const long long e = exposant - decimales;
    const Rationnel q = e >= 0 ? Rationnel(n * Puissance10(e)) : Rationnel(n, Puissance10(-e));
    return negatif ? Rationnel(-q) : q;
}

// L'arrondi exact au millième, un demi loin de zéro.
std::string AttenduExact(const Rationnel& v) {
    const Rationnel y = (v < 0 ? Rationnel(-v) : v) * 1000;
    const Entier num = boost::multiprecision::numerator(y);
    const Entier den = boost::multiprecision::denominator(y);
    // Adds one half and truncates, all in integers: for 0.0005, y is 1/2 and (2 × 1 + 2) / (2 × 2)
    // = 1, a half gone up. Truncating amounts to rounding down only because y is not negative,
    // hence the absolute value above.
    const Entier arrondi = (2 * num + den) / (2 * den);
    if (arrondi >= Puissance10(24))
        return std::string(Message::TropGrand);
    return Ecrire(v < 0, arrondi.str());
}

// Shared by the exact formula and the bracketing, so that an oversized amount replaces the pair in
// the same way for both.
Reference Affichages(const Rationnel& capital, const Rationnel& cout) {
    const std::string emprunt = AttenduExact(capital);
    const std::string texteCout = AttenduExact(cout);
    if (emprunt == Message::TropGrand || texteCout == Message::TropGrand)
        return {std::string(Message::TropGrand), ""};
    return {emprunt, texteCout};
}

// La formule en rationnels exacts, pour un nombre entier de mois n : (1 + r)^n exact.
Reference CalculerExact(const Saisie& s) {
    const Rationnel r = LireExact(s.taux) / 1200;
    const Rationnel m = LireExact(s.mensualite);
    const Rationnel n = LireExact(s.duree) * (s.unite == "Mois" ? 1 : 12);
    if (m == 0 || n == 0)
        return {"0,000", "0,000"};
    if (1 + r <= 0)
        return {std::string(Message::TauxImpossible), ""};
    // Without interest the cost is zero and no power is needed, so n may be fractional here; whole
    // months are required only past this point.
    if (r == 0)
        return Affichages(m * n, 0);
    // A fractional power is in general not a rational number, so a row with interest must come to
    // whole months, as 20 years come to 240.
    REQUIRE(boost::multiprecision::denominator(n) == 1);
    const Entier grandeur = boost::multiprecision::abs(boost::multiprecision::numerator(n));
    // The power is expanded in full and its size grows with k, so rows sent here need a modest
    // number of months.
    const auto k = static_cast<unsigned>(grandeur);
    const Rationnel base = 1 + r;
    const Rationnel puissance(
        boost::multiprecision::pow(boost::multiprecision::numerator(base), k),
        boost::multiprecision::pow(boost::multiprecision::denominator(base), k));
    // x is (1 + r)^−n. For a negative duration −n is already positive, so the power is used as it
    // is.
    const Rationnel x = n > 0 ? Rationnel(1 / puissance) : puissance;
    const Rationnel capital = m * (1 - x) / r;
    return Affichages(capital, m * n - capital);
}

// Taux et durée positifs, mensualité positive : 0 < (1 + r)^-n < 1, donc la somme est dans
// ]0, m / r[ et les intérêts dans ]m n - m / r, m n[. Quand les deux bouts de chacun s'arrondissent
// pareil, c'est l'affichage attendu, quelle que soit la puissance (1e400 mois).
Reference Encadrer(const Saisie& s) {
    const Rationnel r = LireExact(s.taux) / 1200;
    const Rationnel m = LireExact(s.mensualite);
    const Rationnel n = LireExact(s.duree) * (s.unite == "Mois" ? 1 : 12);
    // The bounds hold only for positive inputs. Without these checks another row would get a false
    // reference instead of a clear failure.
    REQUIRE(r > 0);
    REQUIRE(m > 0);
    REQUIRE(n > 0);
    // Both low ends go together here and both high ends below, each amount being bracketed on its
    // own. At 1e400 % with 1000 a month for 20 years, m / r is 1.2e-394: the loan shows 0,000 at
    // both ends and the cost 240 000,000.
    Reference bas = Affichages(0, m * n - m / r);
    const Reference haut = Affichages(m / r, m * n);
    // If the two ends round differently, the bracket does not settle the expected text, so the
    // test stops rather than choose one.
    REQUIRE(bas.emprunt == haut.emprunt);
    REQUIRE(bas.cout == haut.cout);
    return bas;
}

// Same run as Verifier, but the caller supplies the reference, worked out exactly or by
// bracketing.
void Comparer(const Saisie& s, const Reference& attendu) {
    // Sizes rather than texts, which can run past two thousand characters.
    CAPTURE(s.taux.size());
    CAPTURE(s.mensualite.size());
    CAPTURE(s.duree);
    CAPTURE(s.unite);
    Calculateur c;
    c.ChangerTaux(s.taux);
    c.ChangerMensualite(s.mensualite);
    c.ChangerDuree(s.duree);
    c.ChoisirUnite(s.unite);
    const auto [emprunt, cout] = c.Calculer();
    CHECK(emprunt == attendu.emprunt);
    CHECK(cout == attendu.cout);
}

// q > 0 écrit avec `decimales` décimales, coupé ("0,000504999…"), ou augmenté d'une unité de la
// dernière.
std::string Ecrit(const Rationnel& q, long long decimales, bool augmente) {
    // Multiplying before dividing keeps the wanted decimals; the integer division then cuts the
    // rest, so the number is at most q until a unit is added.
    Entier unites = boost::multiprecision::numerator(q) * Puissance10(decimales) /
                    boost::multiprecision::denominator(q);
    if (augmente)
        ++unites;
    std::string chiffres = unites.str();
    // The comparison is <= so that one digit remains before the comma: 5 with three decimals
    // becomes "0005", then "0,005".
    while (chiffres.size() <= static_cast<std::size_t>(decimales))
        chiffres.insert(0, 1, '0');
    chiffres.insert(chiffres.size() - static_cast<std::size_t>(decimales), 1, ',');
    return chiffres;
}

// La mensualité qui donne exactement la somme `demi` en n mois au taux A, écrite à `decimales`
// décimales, par défaut ou par excès : la somme est à moins de 10^-decimales du demi, d'un côté
// ou de l'autre.
std::string MensualitePresDuDemi(std::string_view taux, long long n, const Rationnel& demi,
                                 long long decimales, bool augmente) {
    // Solves the loan formula for the payment: m = demi × r / (1 − (1 + r)^−n). The rate must not
    // be zero, or the last division has no meaning, and n must be positive because it is cast to
    // unsigned.
    const Rationnel r = LireExact(taux) / 1200;
    const Rationnel base = 1 + r;
    const Rationnel puissance(boost::multiprecision::pow(boost::multiprecision::numerator(base),
                                                         static_cast<unsigned>(n)),
                              boost::multiprecision::pow(boost::multiprecision::denominator(base),
                                                         static_cast<unsigned>(n)));
    // Cut short, the payment puts the loan just under the half; with augmente, just above it.
    // Around 100 000,0005 the display must then go from 100 000,000 to 100 000,001.
    return Ecrit(demi * r / (1 - 1 / puissance), decimales, augmente);
}

// Un décimal tapé : chiffres entiers puis au plus `decimales` décimales, au hasard.
struct Tirage {
    // The fixed seed makes a run repeatable, so a failing draw can be found again with the same
    // standard library.
    std::mt19937_64 alea{20261223};

    std::string Decimal(int entiersMax, int decimales, bool signe) {
        std::uniform_int_distribution<int> chiffre(0, 9);
        const int entiers = std::uniform_int_distribution<int>(1, entiersMax)(alea);
        // With signe, a digit under 3, three chances in ten, gives a minus. Without it, && skips
        // that draw, so the flag also shifts the rest of the sequence.
        std::string texte = signe && chiffre(alea) < 3 ? "-" : "";
        for (int i = 0; i < entiers; ++i)
            texte.push_back(static_cast<char>('0' + chiffre(alea)));
        // With zero decimals no comma is written. Leading zeros are not removed, so forms like
        // "007" can come up too.
        const int apres = std::uniform_int_distribution<int>(0, decimales)(alea);
        if (apres > 0)
            texte.push_back(',');
        for (int i = 0; i < apres; ++i)
            texte.push_back(static_cast<char>('0' + chiffre(alea)));
        return texte;
    }
};

struct Plage {
    std::string_view nom;
    // tauxEntiers also switches the rate off: 0 types "0" and draws nothing for it.
    int tauxEntiers, tauxDecimales, mensualiteEntiers, dureeEntiers;
    bool negatifs;
};

} // namespace

// Several rows aim at exact halves. At 3600 % for half a month, r = 3 and 4^−0.5 = 1/2, so 6,003
// gives 1.0005, shown as 1,001. At 1200 % for one month, 0,001 splits into a loan and a cost of
// 0.0005, both shown as 0,001.
TEST_CASE("lignes choisies") {
    // clang-format off
    const std::array lignes{
        Ligne{"premier exemple", {"5", "1000", "20", "Année"}},
        Ligne{"taux très négatif sur 296 mois", {"-98,04", "6250", "296", "Mois"}},
        Ligne{"440 ans à 10,24 %", {"10,24", "6413", "440", "Année"}},
        Ligne{"coût de treize chiffres", {"8,15", "819057848,38", "593", "Année"}},
        Ligne{"mensualité de 1e11", {"5", "1e11", "20", "Année"}},
        Ligne{"mensualité de 1e300", {"5", "1e300", "20", "Année"}},
        Ligne{"demi tapé au taux nul", {"0", "1000,0625", "1", "Mois"}},
        Ligne{"demi qui passe au million", {"0", "1999999,9995", "1", "Mois"}},
        Ligne{"demi dans un produit", {"0", "1000,0125", "5", "Mois"}},
        Ligne{"demi exact à 1200 %", {"1200", "0,001", "1", "Mois"}},
        Ligne{"demi d'une puissance fractionnaire", {"3600", "6,003", "0,5", "Mois"}},
        Ligne{"demi d'une racine de 54 bits", {"252,000000000003432000000000002028", "2310,001155000004160002080000001690000845", "0,5", "Mois"}},
        Ligne{"demi d'une racine de 60 bits", {"9718800,000000001274400000000000041772", "8190004,095000001067900533950000034810017405", "0,5", "Mois"}},
        Ligne{"juste sous la limite", {"0", "999999999999999999999,9994", "1", "Mois"}},
        Ligne{"à la limite", {"0", "999999999999999999999,9995", "1", "Mois"}},
        Ligne{"capital juste sous la limite", {"-1", "1e18", "1000", "Mois"}},
        Ligne{"taux proche de -1200 %", {"-1199,99999999999999999999", "1", "0,01", "Mois"}},
        Ligne{"taux négatif, durée négative", {"-50", "1234,56", "-7,5", "Année"}},
        Ligne{"durée fractionnaire", {"3,7", "800", "12,25", "Année"}},
        Ligne{"dix mille ans", {"4", "1000", "10000", "Année"}},
        Ligne{"mensualité sous les doubles, taux impossible", {"-2400", "-1e-44530", "10", "Année"}},
        Ligne{"durée sous les doubles, taux impossible", {"-2400", "1000", "1e-400", "Mois"}},
        Ligne{"mensualité sous les doubles, puissance immense", {"100", "1e-1000", "-28800", "Mois"}},
        Ligne{"mensualité sous les doubles, puissance trop grande", {"100", "1e-1000", "-30000", "Mois"}},
        Ligne{"mensualité sous les doubles, puissance qui approche la limite", {"100", "1e-1000", "-29312", "Mois"}},
        Ligne{"mensualité sous les doubles, puissance qui laisse des millièmes", {"100", "1e-1000", "-28675", "Mois"}},
        Ligne{"taux nul écrit négatif, mensualité sous les doubles", {"-0e5", "1e-500", "3", "Mois"}},
    };
    // clang-format on
    for (const Ligne& ligne : lignes) {
        CAPTURE(ligne.nom);
        Verifier(ligne.saisie);
    }
}

// Drawn rates have at most three whole digits, so they stay above −1200 % and the impossible rate
// does not come up. Durations may be fractional, which the rational reference refuses when there
// is interest, so these rows go to the 300-digit one.
TEST_CASE("balayage depuis les textes") {
    constexpr std::array plages{
        Plage{"prêts courants", 1, 2, 4, 2, false},
        Plage{"taux négatifs et durées négatives", 3, 3, 6, 3, true},
        Plage{"grands montants", 2, 4, 12, 4, true},
        Plage{"taux nuls", 0, 0, 8, 4, true},
    };
    for (const Plage& plage : plages) {
        CAPTURE(plage.nom);
        // Made anew for each range, so changing one range does not shift the draws of the others.
        Tirage t;
        for (int i = 0; i < 400; ++i) {
            Saisie s;
            s.taux = plage.tauxEntiers == 0
                         ? "0"
                         : t.Decimal(plage.tauxEntiers, plage.tauxDecimales, plage.negatifs);
            s.mensualite = t.Decimal(plage.mensualiteEntiers, 4, plage.negatifs);
            s.duree = t.Decimal(plage.dureeEntiers, 2, plage.negatifs);
            s.unite = t.alea() % 2 == 0 ? "Mois" : "Année";
            Verifier(s);
        }
    }
}

TEST_CASE("des centaines de chiffres, face aux rationnels exacts") {
    // At 12 % over one month the loan is the payment divided by 1.01, so 0,000505 gives exactly
    // 0.0005. With 330 nines the loan is under that half by far less than 10^−250 and must show
    // 0,000; Attendu would take it for a half, hence the rational reference.
    const std::string neuf330 = "0,000504" + std::string(330, '9');
    const Rationnel demi(200000001, 2000); // 100 000,0005
    const Rationnel petitDemi(1, 2000);    // 0,0005
    // clang-format off
    const std::array lignes{
        Ligne{"330 neuf sous un demi à 12 %", {"12", neuf330, "1", "Mois"}},
        Ligne{"330 neuf sous un demi à 12 %, négatif", {"12", "-" + neuf330, "1", "Mois"}},
        Ligne{"400 décimales sous un demi sur 20 ans", {"5", MensualitePresDuDemi("5", 240, demi, 400, false), "20", "Année"}},
        Ligne{"400 décimales au-dessus d'un demi sur 20 ans", {"5", MensualitePresDuDemi("5", 240, demi, 400, true), "20", "Année"}},
        Ligne{"990 décimales sous un demi, taux de 300 chiffres", {"4," + std::string(299, '7'), MensualitePresDuDemi("4," + std::string(299, '7'), 36, petitDemi, 990, false), "36", "Mois"}},
        Ligne{"990 décimales au-dessus d'un demi, taux de 300 chiffres", {"4," + std::string(299, '7'), MensualitePresDuDemi("4," + std::string(299, '7'), 36, petitDemi, 990, true), "36", "Mois"}},
        Ligne{"taux de 600 chiffres", {"3," + std::string(599, '3'), "1000", "3", "Année"}},
        Ligne{"mensualité de 700 chiffres, taux négatif", {"-7,5", "12" + std::string(350, '3') + "," + std::string(348, '6'), "-15", "Mois"}},
        Ligne{"taux nul, mensualité de 900 chiffres près d'un demi", {"0", "0,0005" + std::string(895, '0') + "1", "1", "Mois"}},
        Ligne{"taux nul, mensualité de 900 chiffres juste sous un demi", {"0", "0,0004" + std::string(895, '9'), "1", "Mois"}},
        Ligne{"2000 chiffres à 10^-30 au-dessus d'un demi à 12 %", {"12", "0,000505" + std::string(24, '0') + "1" + std::string(2000, '7'), "1", "Mois"}},
        Ligne{"2000 chiffres à 10^-30 sous un demi à 12 %", {"12", "0,000504" + std::string(24, '9') + "8" + std::string(2000, '3'), "1", "Mois"}},
        Ligne{"taux de 1500 chiffres, mensualité à 10^-50 d'un demi", {"4," + std::string(1499, '7'), MensualitePresDuDemi("4," + std::string(1499, '7'), 36, petitDemi, 50, true), "36", "Mois"}},
        Ligne{"taux nul, mensualité de 1500 chiffres au-dessus d'un demi", {"0", "0,0005" + std::string(10, '0') + "1" + std::string(1500, '4'), "1", "Mois"}},
        Ligne{"taux nul, durée de 1500 chiffres", {"0", "0,5", "0,00" + std::string(1500, '1'), "Mois"}},
    };
    // clang-format on
    for (const Ligne& ligne : lignes) {
        CAPTURE(ligne.nom);
        Comparer(ligne.saisie, CalculerExact(ligne.saisie));
    }
}

TEST_CASE("au-delà des doubles, face aux rationnels exacts") {
    // clang-format off
    const std::array encadres{
        Ligne{"taux de 1e400 sur 20 ans", {"1e400", "1000", "20", "Année"}},
        Ligne{"5 %, 1e-400 sur 1e400 mois", {"5", "1e-400", "1e400", "Mois"}},
        Ligne{"taux de 1e999, mensualité de 1e300 sur 1e700 ans", {"1e999", "1e300", "1e700", "Année"}},
    };
    const std::array exactes{
        Ligne{"taux nul, 1e-400 sur 1e400 ans", {"0", "1e-400", "1e400", "Année"}},
        Ligne{"taux de 1e400 sur un mois, mensualité de 1e397", {"1e400", "1e397", "1", "Mois"}},
        Ligne{"taux de -1e-400 sur 12 mois, mensualité de 0,0005", {"-1e-400", "0,0005", "12", "Mois"}},
        Ligne{"taux de 1e-400 sur 1e-400 ans, mensualité de 1e400", {"1e-400", "1e400", "1e-400", "Année"}},
    };
    // clang-format on
    for (const Ligne& ligne : encadres) {
        CAPTURE(ligne.nom);
        // A duration such as 1e400 months rules out expanding the power, so the expected text
        // comes from the bracket.
        Comparer(ligne.saisie, Encadrer(ligne.saisie));
    }
    for (const Ligne& ligne : exactes) {
        CAPTURE(ligne.nom);
        // The 300-digit reference copes with these rows because a tiny r goes through log1p and
        // expm1. In the last one n is 12e-400 and m is 1e400, so the loan is 12 to within far less
        // than a thousandth and shows as 12,000.
        Verifier(ligne.saisie);
    }
}
