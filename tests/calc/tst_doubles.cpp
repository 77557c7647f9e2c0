// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Les deux chemins de calc/Doubles.h l'un contre l'autre : celui de la bibliothèque standard et
// celui des grands entiers, pour que la page web montre les chiffres du bureau.

#include "calc/Doubles.h"
#include "calc/DoublesParEntiers.h"
#include "tests/Bits.h"

#include <algorithm>
#include <array>
#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <doctest/doctest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Lu {
    std::errc erreur;
    std::uint64_t bits;
};

Lu LireStandard(std::string_view texte) {
    double v = 0;
    const std::errc e = LireDouble(texte, v);
    return {e, e == std::errc{} ? BitsDe(v) : 0};
}

Lu LireParEntiers(std::string_view texte) {
    double v = 0;
    const std::errc e = par_entiers::LireDouble(texte, v);
    return {e, e == std::errc{} ? BitsDe(v) : 0};
}

void ComparerLecture(std::string_view texte) {
    CAPTURE(texte);
    const Lu a = LireStandard(texte);
    const Lu b = LireParEntiers(texte);
    CHECK(static_cast<int>(a.erreur) == static_cast<int>(b.erreur));
    CHECK(a.bits == b.bits);
}

std::string Fixe(char* (*ecrire)(char*, char*, double, int) noexcept, double x, int decimales) {
    std::array<char, 400> tampon{};
    char* fin = ecrire(tampon.data(), tampon.data() + tampon.size(), x, decimales);
    return std::string(tampon.data(), fin);
}

void ComparerEcriture(double x) {
    // Toutes les décimales que le formateur demande, un de plus pour les demis exacts.
    for (int decimales = 0; decimales <= 10; ++decimales) {
        CAPTURE(x);
        CAPTURE(decimales);
        CHECK(Fixe(EcrireFixe, x, decimales) == Fixe(par_entiers::EcrireFixe, x, decimales));
    }
}

// Le texte simple qu'un texte tapé donne : les blancs ôtés, la virgule en point.
std::string Simple(std::string_view tape) {
    std::string s;
    for (char c : tape) {
        if (c == ',')
            s.push_back('.');
        else if ((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-')
            s.push_back(c);
    }
    return s;
}

struct Connu {
    std::string_view nom, texte;
    std::uint64_t bits;
};

struct Hors {
    std::string_view nom, texte;
    std::errc erreur;
};

} // namespace

TEST_CASE("lecture par grands entiers : valeurs connues") {
    constexpr std::array lignes{
        Connu{"un dixième", "0.1", 0x3FB999999999999AULL},
        Connu{"le plus grand double", "1.7976931348623157e308", 0x7FEFFFFFFFFFFFFFULL},
        Connu{"le plus petit normal", "2.2250738585072014e-308", 0x0010000000000000ULL},
        Connu{"le plus petit sous-normal", "4.9406564584124654e-324", 0x0000000000000001ULL},
        Connu{"juste au-dessus du demi sous-normal", "2.4703282292062328e-324", 0x1ULL},
        Connu{"demi au pair vers le bas", "9007199254740993", 0x4340000000000000ULL},
        Connu{"demi au pair vers le haut", "9007199254740995", 0x4340000000000002ULL},
        Connu{"moins zéro", "-0.000e12", 0x8000000000000000ULL},
        Connu{"cinq", "5", 0x4014000000000000ULL},
        Connu{"point seul derrière", "5.", 0x4014000000000000ULL},
        Connu{"point seul devant", ".5", 0x3FE0000000000000ULL},
        Connu{"zéro à l'exposant immense", "0e999999999999", 0},
        Connu{"exposant au signe plus", "1e+5", 0x40F86A0000000000ULL},
        Connu{"exposant négatif", "25e-4", 0x3F647AE147AE147BULL},
    };
    for (const Connu& l : lignes) {
        CAPTURE(l.nom);
        const Lu lu = LireParEntiers(l.texte);
        CHECK(lu.erreur == std::errc{});
        CHECK(lu.bits == l.bits);
    }
}

TEST_CASE("lecture par grands entiers : le demi 1 + 2^-53 tranché après le 800e chiffre") {
    // Le milieu exact de 1 et de son voisin : au pair, 1 ; un chiffre non nul, même lointain,
    // le fait passer au voisin.
    const std::string milieu = "1.00000000000000011102230246251565404236316680908203125";
    const std::string loin(900, '0');
    struct Long {
        std::string_view nom;
        std::string texte;
        std::uint64_t bits;
    };
    const std::array lignes{
        Long{"le demi seul", milieu, 0x3FF0000000000000ULL},
        Long{"le demi suivi de zéros", milieu + loin, 0x3FF0000000000000ULL},
        Long{"un 1 au-delà du 900e chiffre", milieu + loin + "1", 0x3FF0000000000001ULL},
        Long{"un 9 au-delà, puis des zéros", milieu + loin + "9" + loin, 0x3FF0000000000001ULL},
        Long{"en entiers, un 1 au-delà", "1" + milieu.substr(2) + loin + "1e-954",
             0x3FF0000000000001ULL},
        Long{"en entiers, des zéros au-delà", "1" + milieu.substr(2) + loin + "0e-954",
             0x3FF0000000000000ULL},
    };
    for (const Long& l : lignes) {
        CAPTURE(l.nom);
        const Lu lu = LireParEntiers(l.texte);
        CHECK(lu.erreur == std::errc{});
        CHECK(lu.bits == l.bits);
        ComparerLecture(l.texte);
    }
}

TEST_CASE("lecture par grands entiers : hors des doubles et illisibles") {
    constexpr std::array lignes{
        Hors{"trop grand", "1e309", std::errc::result_out_of_range},
        Hors{"juste au-dessus du plus grand", "1.7976931348623159e308",
             std::errc::result_out_of_range},
        Hors{"trop petit", "1e-400", std::errc::result_out_of_range},
        Hors{"juste sous le demi sous-normal", "2.4703282292062327e-324",
             std::errc::result_out_of_range},
        Hors{"exposant saturé", "1e99999999999999999999", std::errc::result_out_of_range},
        Hors{"vide", "", std::errc::invalid_argument},
        Hors{"point seul", ".", std::errc::invalid_argument},
        Hors{"exposant sans chiffre", "5e", std::errc::invalid_argument},
        Hors{"deux points", "1.2.3", std::errc::invalid_argument},
        Hors{"lettres", "abc", std::errc::invalid_argument},
        Hors{"barre derrière l'exposant", "1e5/", std::errc::invalid_argument},
        Hors{"deux-points derrière l'exposant", "1e5:", std::errc::invalid_argument},
        Hors{"barre derrière les chiffres", "15/", std::errc::invalid_argument},
        Hors{"deux-points derrière les décimales", "1.5:", std::errc::invalid_argument},
        Hors{"deux-points derrière les chiffres", "15:", std::errc::invalid_argument},
        Hors{"barre derrière les décimales", "1.5/", std::errc::invalid_argument},
    };
    for (const Hors& l : lignes) {
        CAPTURE(l.nom);
        CHECK(static_cast<int>(LireParEntiers(l.texte).erreur) == static_cast<int>(l.erreur));
        ComparerLecture(l.texte);
    }
}

TEST_CASE("écriture par grands entiers : rien d'écrit plutôt qu'un nombre faux") {
    struct Refus {
        std::string_view nom;
        double valeur;
        int decimales;
        std::size_t place;
    };
    constexpr std::array lignes{
        Refus{"pas un nombre", std::numeric_limits<double>::quiet_NaN(), 0, 40},
        Refus{"l'infini", std::numeric_limits<double>::infinity(), 2, 40},
        Refus{"moins l'infini", -std::numeric_limits<double>::infinity(), 2, 40},
        Refus{"décimales négatives", 1.5, -1, 40},
        Refus{"un caractère de trop", 1234.5, 1, 5},
        Refus{"aucune place", 0.0, 0, 0},
    };
    for (const Refus& l : lignes) {
        CAPTURE(l.nom);
        std::array<char, 40> tampon{};
        tampon.fill('#');
        const char* fin =
            par_entiers::EcrireFixe(tampon.data(), tampon.data() + l.place, l.valeur, l.decimales);
        CHECK(fin == tampon.data() + l.place);
        CHECK(std::all_of(tampon.begin(), tampon.end(), [](char c) { return c == '#'; }));
    }
    CHECK(Fixe(par_entiers::EcrireFixe, 1234.5, 1) == "1234.5");
}

TEST_CASE("les deux chemins lisent pareil les textes du corpus du fuzzer") {
    std::size_t lus = 0;
    for (const auto& fichier : std::filesystem::directory_iterator(VELQUIN_CORPUS)) {
        std::ifstream flux(fichier.path(), std::ios::binary);
        const std::string contenu{std::istreambuf_iterator<char>(flux), {}};
        std::string_view reste = contenu;
        while (!reste.empty()) {
            const std::size_t nl = reste.find('\n');
            const std::string_view ligne = reste.substr(0, nl);
            reste.remove_prefix(nl == std::string_view::npos ? reste.size() : nl + 1);
            if (ligne.empty())
                continue;
            if (ligne.front() == 'F') {
                std::uint64_t bits = 0;
                std::memcpy(&bits, ligne.data() + 1, std::min(ligne.size() - 1, sizeof bits));
                if (const double x = DoubleDe(bits); std::isfinite(x))
                    ComparerEcriture(std::fabs(x));
                continue;
            }
            ComparerLecture(Simple(ligne.substr(1)));
            ++lus;
        }
    }
    CHECK(lus > 50);
}

TEST_CASE("les deux chemins lisent pareil les entrées des tables de précision") {
    constexpr std::array textes{"5",
                                "1000",
                                "-98.04",
                                "10.24",
                                "819057848.38",
                                "1e11",
                                "1e300",
                                "1000.0625",
                                "1999999.9995",
                                "1000.0125",
                                "6.003",
                                "999999999999999999999.9994",
                                "999999999999999999999.9995",
                                "1e18",
                                "-1199.99999999999999999999",
                                "1234.56",
                                "-7.5",
                                "12.25",
                                "-1e-44530",
                                "1e-400",
                                "1e-1000",
                                "-0e5",
                                "1e-500"};
    for (std::string_view t : textes)
        ComparerLecture(t);
}

TEST_CASE("les deux chemins lisent pareil des textes tirés au hasard") {
    std::mt19937_64 hasard(20261225);
    const std::string_view chiffres = "0123456789";
    for (int i = 0; i < 20000; ++i) {
        std::string t;
        if (hasard() % 4 == 0)
            t.push_back('-');
        // Des chiffres courts, longs, ou très longs (un collage).
        constexpr std::array<std::uint64_t, 4> plafonds{17, 40, 800, 2200};
        const auto longueur = static_cast<std::size_t>(1 + hasard() % plafonds[hasard() % 4]);
        const std::size_t point = hasard() % (longueur + 2);
        for (std::size_t k = 0; k < longueur; ++k) {
            if (k == point)
                t.push_back('.');
            t.push_back(chiffres[hasard() % 10]);
        }
        if (hasard() % 2 == 0) {
            t.push_back('e');
            const long long e = static_cast<long long>(hasard() % 1400) - 700;
            t += std::to_string(e);
        }
        ComparerLecture(t);
    }
}

TEST_CASE("les deux chemins lisent pareil les demis entre doubles voisins") {
    // Le milieu exact de x et de son voisin du dessus, (2m + 1) * 2^(e - 1), en décimales : le
    // cas où l'arrondi se tranche au dernier chiffre, jusqu'à 767 chiffres significatifs.
    std::mt19937_64 hasard(7);
    std::vector<double> valeurs{std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::min(), 1.0, 9007199254740992.0,
                                std::nextafter(std::numeric_limits<double>::max(), 0.0)};
    for (int i = 0; i < 1500; ++i)
        valeurs.push_back(std::fabs(DoubleDe(hasard())));
    for (double x : valeurs) {
        if (!std::isfinite(x) || x == 0)
            continue;
        int e = 0;
        const auto m = static_cast<std::uint64_t>(std::ldexp(std::frexp(x, &e), 53));
        e -= 53;
        boost::multiprecision::cpp_int milieu = 2 * boost::multiprecision::cpp_int(m) + 1;
        std::string texte;
        if (e - 1 >= 0) {
            milieu <<= e - 1;
            texte = milieu.str();
        } else {
            // 2^-k = 5^k / 10^k.
            const int k = 1 - e;
            milieu *= boost::multiprecision::pow(boost::multiprecision::cpp_int(5), k);
            texte = milieu.str();
            if (texte.size() <= static_cast<std::size_t>(k))
                texte.insert(0, static_cast<std::size_t>(k) + 1 - texte.size(), '0');
            texte.insert(texte.size() - static_cast<std::size_t>(k), ".");
        }
        ComparerLecture(texte);
        // Juste au-dessus, juste au-dessous (le dernier chiffre, un 5, ôté).
        ComparerLecture(texte + (texte.find('.') == std::string::npos ? ".0001" : "0001"));
        ComparerLecture(texte.substr(0, texte.size() - 1));
        ComparerLecture(Fixe(EcrireFixe, x, 17));
    }
}

TEST_CASE("les deux chemins écrivent pareil les doubles") {
    std::vector<double> valeurs{0.0,
                                0.5,
                                1.5,
                                2.5,
                                0.0005,
                                0.0015,
                                0.125,
                                1e22,
                                1e23,
                                123456789.0125,
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::epsilon(),
                                9007199254740993.0};
    for (int p = -20; p <= 308; ++p)
        valeurs.push_back(std::pow(10.0, p));
    // Les demis exacts à chaque nombre de décimales : k + 1/2 sur 10^d.
    for (int d = 0; d <= 9; ++d)
        for (int k = 0; k < 40; ++k)
            valeurs.push_back((k + 0.5) / std::pow(10.0, d));
    std::mt19937_64 hasard(11);
    for (int i = 0; i < 3000; ++i)
        valeurs.push_back(std::fabs(DoubleDe(hasard())));
    for (int i = 0; i < 2000; ++i)
        valeurs.push_back(static_cast<double>(hasard() % 100000000) / 1000.0 + 0.0005);
    for (double x : valeurs)
        if (std::isfinite(x))
            ComparerEcriture(x);
}
