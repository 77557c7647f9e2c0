// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/Exact.h"

#include <boost/math/special_functions/expm1.hpp>
#include <boost/math/special_functions/log1p.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <charconv>
#include <cstdint>
#include <string>

namespace {

namespace mp = boost::multiprecision;
using Entier = mp::cpp_int;

// ±Chiffres × 10^Exposant, Chiffres sans zéro de tête ni de queue ; vide pour zéro.
struct Decimal {
    bool Negatif = false;
    std::string Chiffres;
    std::int64_t Exposant = 0;
};

// Au-delà, un nombre tapé est hors des doubles (ArrondirVite l'a refusé) ou si petit que seul
// son signe compte encore : le borner ne change aucun arrondi et garde les calculs finis.
constexpr std::int64_t ExposantMax = 1'000'000'000;

Decimal Decouper(std::string_view ecrit) {
    Decimal d;
    if (ecrit.starts_with('-')) {
        d.Negatif = true;
        ecrit.remove_prefix(1);
    }
    const auto e = ecrit.find('e');
    std::int64_t exposant = 0;
    if (e != std::string_view::npos) {
        std::string_view puissance = ecrit.substr(e + 1);
        const bool negative = puissance.starts_with('-');
        if (negative)
            puissance.remove_prefix(1);
        for (char c : puissance)
            if (exposant < ExposantMax)
                exposant = exposant * 10 + (c - '0');
        if (negative)
            exposant = -exposant;
        ecrit = ecrit.substr(0, e);
    }
    bool decimales = false;
    for (char c : ecrit) {
        if (c == '.') {
            decimales = true;
            continue;
        }
        if (decimales)
            --exposant;
        if (c != '0' || !d.Chiffres.empty())
            d.Chiffres.push_back(c);
    }
    while (!d.Chiffres.empty() && d.Chiffres.back() == '0') {
        d.Chiffres.pop_back();
        ++exposant;
    }
    // Un zéro n'a ni signe ni exposant : « -0,000e308 » est le même zéro que « 0 ».
    if (d.Chiffres.empty())
        return {};
    if (exposant > ExposantMax)
        exposant = ExposantMax;
    if (exposant < -ExposantMax)
        exposant = -ExposantMax;
    d.Exposant = exposant;
    return d;
}

Entier Puissance10(std::int64_t n) {
    return mp::pow(Entier(10), static_cast<unsigned>(n));
}

constexpr std::int64_t Milliard = 1'000'000'000'000'000'000;

// Un entier de moins de 10^24, en deux parties ; faux à la limite.
bool Partager(bool negatif, const Entier& grandeur, GrandEntier& sortie) {
    if (grandeur >= Entier(LimiteHaute) * Milliard)
        return false;
    const auto haut = static_cast<std::int64_t>(grandeur / Milliard);
    const auto bas = static_cast<std::int64_t>(grandeur % Milliard);
    sortie = negatif ? GrandEntier{-haut, -bas} : GrandEntier{haut, bas};
    return true;
}

// L'arrondi en millièmes, loin de zéro, de ±chiffres × 10^exposant ; faux à la limite.
bool ArrondirDecimal(bool negatif, const Entier& chiffres, std::int64_t exposant,
                     GrandEntier& milliemes) {
    const auto longueur = static_cast<std::int64_t>(chiffres.str().size());
    const std::int64_t decalage = exposant + 3;
    // Zéro, ou moins d'un demi-millième.
    Entier arrondi = 0;
    if (chiffres != 0 && decalage >= 0) {
        if (longueur + decalage > 25)
            return false;
        arrondi = chiffres * Puissance10(decalage);
    } else if (chiffres != 0 && -decalage <= longueur + 1) {
        const Entier diviseur = Puissance10(-decalage);
        arrondi = chiffres / diviseur;
        if (2 * (chiffres % diviseur) >= diviseur)
            ++arrondi;
    }
    return Partager(negatif, arrondi, milliemes);
}

// |A| >= 1200, en décimal exact.
bool AuMoins1200(const Decimal& a) {
    const auto longueur = static_cast<std::int64_t>(a.Chiffres.size());
    if (longueur + a.Exposant != 4)
        return longueur + a.Exposant > 4;
    const Entier chiffres(a.Chiffres);
    if (a.Exposant >= 0)
        return chiffres * Puissance10(a.Exposant) >= 1200;
    return chiffres >= 1200 * Puissance10(-a.Exposant);
}

template <unsigned Bits>
using Flottant =
    mp::number<mp::backends::cpp_bin_float<Bits, mp::backends::digit_base_2, void, std::int64_t>,
               mp::et_off>;

template <class F> F Valeur(const Decimal& d) {
    if (d.Chiffres.empty())
        return 0;
    const std::string texte =
        (d.Negatif ? "-" : "") + d.Chiffres + "e" + std::to_string(d.Exposant);
    return F(texte);
}

// Comme celui des doubles : l'arrondi de toute valeur à e près de v, s'il est le même.
enum class Verdict { Tranche, TropGrand, Indecis };

template <class F>
Verdict Trancher(const F& v, const F& e, const F& u, bool dernier, GrandEntier& milliemes) {
    const F centre = v * 1000;
    const F marge = e * 1000 * (1 + 4 * u) + abs(centre) * 2 * u;
    const F bas = centre - marge;
    const F haut = centre + marge;
    const F limite = F(LimiteHaute) * F(Milliard);
    auto arrondi = [](const F& x) { return x < 0 ? -floor(-x + F(0.5)) : floor(x + F(0.5)); };
    const F b = arrondi(bas);
    const F h = arrondi(haut);
    if (b >= limite || h <= -limite)
        return Verdict::TropGrand;
    if (b != h && !dernier)
        return Verdict::Indecis;
    // Indécis à la plus haute précision : seul un demi exact reste si près, loin de zéro.
    const F choisi = b == h ? b : v > 0 ? h : b;
    if (abs(choisi) >= limite)
        return Verdict::TropGrand;
    const F grandeur = abs(choisi);
    const F haute = floor(grandeur / Milliard);
    const auto hautEntier = static_cast<std::int64_t>(haute);
    const auto basEntier = static_cast<std::int64_t>(grandeur - haute * Milliard);
    milliemes =
        choisi < 0 ? GrandEntier{-hautEntier, -basEntier} : GrandEntier{hautEntier, basEntier};
    return Verdict::Tranche;
}

template <unsigned Bits>
bool Essayer(const Decimal& taux, const Decimal& mensualite, const Decimal& duree,
             double moisParUnite, bool dernier, Arrondis& sortie) {
    using F = Flottant<Bits>;
    // Une conversion ou une opération ; log1p et expm1 de Boost, avec une large marge.
    const F u = ldexp(F(1), 1 - static_cast<int>(Bits));
    const F fonction = ldexp(F(1), 24 - static_cast<int>(Bits));
    const F r = Valeur<F>(taux) / 1200;
    const F m = Valeur<F>(mensualite);
    const F n = Valeur<F>(duree) * F(moisParUnite);
    if (1 + r <= 0)
        return dernier ? (sortie = {{}, {}, Echec::TropGrand}, true) : false;
    const F l = boost::math::log1p(r);
    const F x = -n * l;
    // Au-delà, |c| = |m| (e^x - 1) / |r| vaut e^(ln|m| + x - ln|r|) à e^-1600 près : son
    // ordre de grandeur se lit sans calculer e^x. Une mensualité tapée sous les doubles peut
    // ramener un e^x immense à un montant ordinaire, ou à rien.
    if (x > 1600) {
        const F ordre = log(abs(m)) + x - log(abs(r));
        if (ordre > 50) {
            sortie = {{}, {}, Echec::TropGrand};
            return true;
        }
        if (ordre < -10) {
            // |c| < e^-10, et |m n| = |c| x |r| / ((e^x - 1) |l|) bien moins : |r| / |l| < e^710.
            sortie = {};
            return true;
        }
    }
    const F e = -boost::math::expm1(x);
    const F c = m * e / r;
    const F cout = m * n - c;

    const F erreurR = 2 * u;
    const F erreurN = 2 * u;
    const F k1 = abs(r / ((1 + r) * l));
    const F erreurL = k1 * erreurR + fonction;
    const F erreurX = erreurN + erreurL + u;
    const F k2 = abs(x * (1 - e) / e);
    const F erreurE = k2 * erreurX + fonction;
    const F relative = u + erreurE + erreurR + 2 * u;
    if (relative > ldexp(F(1), -40))
        return dernier ? (sortie = {{}, {}, Echec::TropGrand}, true) : false;
    const F erreurC = abs(c) * relative * (1 + ldexp(F(1), -20));
    const F erreurCout = abs(m * n) * (5 * u) + erreurC + abs(cout) * u;

    Arrondis a;
    Verdict verdict = Trancher(c, erreurC, u, dernier, a.Capital);
    if (verdict == Verdict::Tranche)
        verdict = Trancher(cout, erreurCout, u, dernier, a.CoutInterets);
    switch (verdict) {
    case Verdict::TropGrand:
        sortie = {{}, {}, Echec::TropGrand};
        return true;
    case Verdict::Indecis:
        return false;
    case Verdict::Tranche:
        break;
    }
    sortie = a;
    return true;
}

// Le total des mensualités M × D × mois, exact.
struct Produit {
    bool Negatif;
    Entier Chiffres;
    std::int64_t Exposant;
    Produit(const Decimal& m, const Decimal& d, std::int64_t mois)
        : Negatif((m.Negatif != d.Negatif) != (mois < 0))
        , Chiffres(Entier(m.Chiffres) * Entier(d.Chiffres) * (mois < 0 ? -mois : mois))
        , Exposant(m.Exposant + d.Exposant) {}
};

// Un taux si petit que la somme est le total P des mensualités moins P (n+1) r / 2 (1 + e),
// |e| < 2^-199 : aucune précision fixe ne verrait l'écart à un demi que ce terme décide.
bool Minuscule(const Decimal& taux, const Decimal& mensualite, const Decimal& duree,
               std::int64_t mois, Arrondis& sortie) {
    // |A| ≥ 10^(ordre - 1), et q ≥ 2 |A| / 1200 : dès -55, q dépasse 2^-200 sans rien calculer.
    if (static_cast<std::int64_t>(taux.Chiffres.size()) + taux.Exposant >= -55)
        return false;
    using F = Flottant<1024>;
    const F u = ldexp(F(1), -1023);
    const F r = Valeur<F>(taux) / 1200;
    const F n = Valeur<F>(duree) * F(mois);
    const F q = abs(r) * (abs(n) + 2);
    if (!(q < ldexp(F(1), -200)))
        return false;
    const Produit p(mensualite, duree, mois);
    GrandEntier capital;
    if (!ArrondirDecimal(p.Negatif, p.Chiffres, p.Exposant, capital)) {
        sortie = {{}, {}, Echec::TropGrand};
        return true;
    }
    // P × 1000 est-il un demi exact ? Sinon, son écart au demi le plus proche doit dépasser
    // celui du terme.
    const std::int64_t decalage = -(p.Exposant + 3);
    bool demi = false;
    if (decalage >= 1 && decalage <= static_cast<std::int64_t>(p.Chiffres.str().size()) + 1) {
        const Entier diviseur = Puissance10(decalage);
        demi = 2 * (p.Chiffres % diviseur) == diviseur;
    }
    const F total = Valeur<F>(Decimal{p.Negatif, p.Chiffres.str(), p.Exposant});
    if (demi) {
        // Le terme éloigne de zéro quand il est du signe de P : -(n+1) r de signe positif.
        const bool eloigne = (n + 1) * r < 0;
        if ((n + 1) * r != 0 && !eloigne) {
            const std::int64_t vers0 = p.Negatif ? 1 : -1;
            // Un demi, arrondi loin de zéro, recule d'un millième vers zéro.
            capital.Bas += vers0;
            if (capital.Haut > 0 && capital.Bas < 0)
                capital = {capital.Haut - 1, capital.Bas + Milliard};
            if (capital.Haut < 0 && capital.Bas > 0)
                capital = {capital.Haut + 1, capital.Bas - Milliard};
        }
    } else {
        const F milliers = abs(total) * 1000;
        const F ecart = abs(milliers - floor(milliers) - F(0.5));
        if (!(ecart > milliers * q * 2 + u * milliers * 4))
            return false;
    }
    const F cout = total * (n + 1) * r / 2;
    GrandEntier milliemes;
    if (Trancher(cout, abs(cout) * ldexp(F(1), -190), u, false, milliemes) != Verdict::Tranche)
        return false;
    sortie = {capital, milliemes, Echec::Aucun};
    return true;
}

} // namespace

Arrondis ArrondirExact(std::string_view taux, std::string_view mensualite, std::string_view duree,
                       double moisParUnite) {
    const Decimal a = Decouper(taux);
    const Decimal m = Decouper(mensualite);
    const Decimal d = Decouper(duree);
    if (m.Chiffres.empty() || d.Chiffres.empty() || moisParUnite == 0)
        return {};
    if (a.Negatif && AuMoins1200(a))
        return {{}, {}, Echec::TauxImpossible};
    const auto mois = static_cast<std::int64_t>(moisParUnite);
    const bool moisEntier = static_cast<double>(mois) == moisParUnite;
    if (a.Chiffres.empty() && moisEntier) {
        // Sans intérêts, la somme est le total des mensualités, un produit de décimaux.
        Arrondis sortie;
        const Produit p(m, d, mois);
        if (!ArrondirDecimal(p.Negatif, p.Chiffres, p.Exposant, sortie.Capital))
            return {{}, {}, Echec::TropGrand};
        return sortie;
    }
    Arrondis sortie;
    if (moisEntier && Minuscule(a, m, d, mois, sortie))
        return sortie;
    if (Essayer<192>(a, m, d, moisParUnite, false, sortie))
        return sortie;
    (void)Essayer<1024>(a, m, d, moisParUnite, true, sortie);
    return sortie;
}
