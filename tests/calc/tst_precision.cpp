// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Les montants affichés face à une référence calculée depuis les textes tapés, à 300 chiffres
// décimaux : chaque montant doit en être l'arrondi exact, ou « Résultat trop grand » au-delà
// de la limite.
#include "calc/Calculateur.h"
#include "calc/Conversions.h"
#include "calc/Formule.h"

#include <array>
#include <boost/math/special_functions/expm1.hpp>
#include <boost/math/special_functions/log1p.hpp>
#include <boost/multiprecision/cpp_dec_float.hpp>
#include <doctest/doctest.h>
#include <random>
#include <string>
#include <string_view>

namespace {

using Reel = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<300>,
                                           boost::multiprecision::et_off>;

struct Saisie {
    std::string taux, mensualite, duree, unite;
};

// "1 000,50" → "1000.50" : la référence lit le texte comme une personne, sans LireNombre.
Reel Lire(std::string_view texte) {
    std::string simple;
    for (char c : texte)
        if (c != ' ')
            simple.push_back(c == ',' ? '.' : c);
    return simple.empty() ? Reel(0) : Reel(simple);
}

// L'affichage attendu d'un montant exact : arrondi au millième loin de zéro ; à 10^-250 près
// d'un demi, c'en est un (les lignes n'ont pas de taux assez petit pour en approcher sans l'être).
std::string Attendu(const Reel& valeur) {
    const Reel milliemes = abs(valeur) * 1000;
    const Reel entier = floor(milliemes);
    const Reel reste = milliemes - entier;
    const bool demi = abs(reste - Reel(0.5)) < Reel("1e-250");
    const Reel arrondi = demi || reste > Reel(0.5) ? entier + 1 : entier;
    if (arrondi >= Reel("1e24"))
        return std::string(Message::TropGrand);
    // Un entier : ses chiffres avant le point (la conversion en cpp_int de Boost 1.74 déborde
    // sur zéro).
    std::string chiffres = arrondi.str(0, std::ios_base::fixed);
    chiffres.resize(chiffres.find('.'));
    while (chiffres.size() < 4)
        chiffres.insert(0, 1, '0');
    std::string texte;
    const std::size_t entiers = chiffres.size() - 3;
    for (std::size_t i = 0; i < entiers; ++i) {
        if (i > 0 && (entiers - i) % 3 == 0)
            texte.push_back(' ');
        texte.push_back(chiffres[i]);
    }
    texte += "," + chiffres.substr(entiers);
    if (valeur < 0 && arrondi != 0)
        texte.insert(0, 1, '-');
    return texte;
}

struct Reference {
    std::string emprunt, cout;
};

Reference Calculer(const Saisie& s) {
    const Reel r = Lire(s.taux) / 1200;
    const Reel m = Lire(s.mensualite);
    const Reel n = Lire(s.duree) * (s.unite == "Mois" ? 1 : 12);
    if (m == 0 || n == 0)
        return {"0,000", "0,000"};
    if (1 + r <= 0)
        return {std::string(Message::TauxImpossible), ""};
    const Reel capital =
        r == 0 ? Reel(m * n) : Reel(m * -boost::math::expm1(-n * boost::math::log1p(r)) / r);
    const Reel cout = m * n - capital;
    const std::string emprunt = Attendu(capital);
    const std::string texteCout = Attendu(cout);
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
    const auto [emprunt, cout] = c.Calculer();
    const Reference attendu = Calculer(s);
    CHECK(emprunt == attendu.emprunt);
    CHECK(cout == attendu.cout);
}

struct Ligne {
    std::string_view nom;
    Saisie saisie;
};

// Un décimal tapé : chiffres entiers puis au plus `decimales` décimales, au hasard.
struct Tirage {
    std::mt19937_64 alea{20261223};

    std::string Decimal(int entiersMax, int decimales, bool signe) {
        std::uniform_int_distribution<int> chiffre(0, 9);
        const int entiers = std::uniform_int_distribution<int>(1, entiersMax)(alea);
        std::string texte = signe && chiffre(alea) < 3 ? "-" : "";
        for (int i = 0; i < entiers; ++i)
            texte.push_back(static_cast<char>('0' + chiffre(alea)));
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
    int tauxEntiers, tauxDecimales, mensualiteEntiers, dureeEntiers;
    bool negatifs;
};

} // namespace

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

TEST_CASE("balayage depuis les textes") {
    constexpr std::array plages{
        Plage{"prêts courants", 1, 2, 4, 2, false},
        Plage{"taux négatifs et durées négatives", 3, 3, 6, 3, true},
        Plage{"grands montants", 2, 4, 12, 4, true},
        Plage{"taux nuls", 0, 0, 8, 4, true},
    };
    for (const Plage& plage : plages) {
        CAPTURE(plage.nom);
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
