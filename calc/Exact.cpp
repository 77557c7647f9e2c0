// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/Exact.h"

// cpp_bin_float tronque chaque tranche de 31 bits d'un float ou d'un double par itrunc, qui ne
// peut pas déborder là ; à la politique par défaut, il écrirait pourtant le nombre dans un
// message par les flux, que l'édition web paierait en poids. Avant tout en-tête de Boost.Math.
#define BOOST_MATH_ROUNDING_ERROR_POLICY errno_on_error

#include <boost/math/special_functions/expm1.hpp>
#include <boost/math/special_functions/log1p.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

// Sans thread_local (MinGW), Boost calcule ses constantes (ln 2, π, e…) à chaque précision de
// cpp_bin_float par un objet statique, avant main : ln 2 à 192, 1024, 2048 et 4096 bits coûtait
// 15 à 25 ms à chaque démarrage de velquin.exe. Elles se calculent au premier besoin, comme
// ailleurs ; le calcul ne se fait que sur un fil.
#ifndef BOOST_MP_USING_THREAD_LOCAL
namespace boost::multiprecision::default_ops {
template <unsigned Chiffres, backends::digit_base_type Base, class Allocation, class Exposant,
          Exposant Min, Exposant Max,
          const backends::cpp_bin_float<Chiffres, Base, Allocation, Exposant, Min, Max>& (
              *Calcul)()>
struct constant_initializer<backends::cpp_bin_float<Chiffres, Base, Allocation, Exposant, Min, Max>,
                            Calcul> {
    static void do_nothing() {}
};
} // namespace boost::multiprecision::default_ops
#endif

namespace {

namespace mp = boost::multiprecision;
using Entier = mp::cpp_int;
using Rationnel = mp::cpp_rational;

// log1p et expm1 rendent une valeur hors du fini plutôt que de lever, ce qu'aucune édition ne
// rattrape : le résultat se contrôle à l'appel. Lever écrirait aussi le nombre fautif dans un
// message, par les flux, que l'édition web paierait en poids.
namespace politiques = boost::math::policies;
using SansExceptions = politiques::policy<politiques::domain_error<politiques::errno_on_error>,
                                          politiques::pole_error<politiques::errno_on_error>,
                                          politiques::overflow_error<politiques::errno_on_error>,
                                          politiques::evaluation_error<politiques::errno_on_error>,
                                          politiques::rounding_error<politiques::errno_on_error>>;

Entier EntierDe(const Decimal& d) {
    return d.Chiffres.empty() ? Entier(0) : Entier(d.Chiffres);
}

Entier Puissance10(std::int64_t n) {
    return mp::pow(Entier(10), static_cast<unsigned>(n));
}

// Le nombre de chiffres décimaux d'un entier n >= 0 (un pour zéro), sans l'écrire : l'écriture
// de Boost passe par les locales, que l'édition web paierait en poids. 10^(k - 1) <= n < 10^k,
// k compté depuis une estimation par les bits, jamais au-dessus.
std::int64_t ChiffresDe(const Entier& n) {
    if (n == 0)
        return 1;
    const auto bits = static_cast<std::int64_t>(mp::msb(n)) + 1;
    std::int64_t k = bits * 30103 / 100000;
    while (Puissance10(k) <= n)
        ++k;
    return k;
}

// Un entier de moins de 10^24, en deux parties ; faux à la limite.
bool Partager(bool negatif, const Entier& grandeur, GrandEntier& sortie) {
    if (grandeur >= Entier(LimiteHaute) * Trillion)
        return false;
    const auto haut = static_cast<std::int64_t>(grandeur / Trillion);
    const auto bas = static_cast<std::int64_t>(grandeur % Trillion);
    sortie = negatif ? GrandEntier{-haut, -bas} : GrandEntier{haut, bas};
    return true;
}

// La grandeur de chiffres × 10^exposant en millièmes, un demi arrondi loin de zéro ; rien
// quand elle dépasse de loin la limite.
std::optional<Entier> MilliemesDe(const Entier& chiffres, std::int64_t exposant) {
    const std::int64_t longueur = ChiffresDe(chiffres);
    const std::int64_t decalage = exposant + 3;
    // Zéro, ou moins d'un demi-millième.
    Entier arrondi = 0;
    if (chiffres != 0 && decalage >= 0) {
        if (longueur + decalage > 25)
            return std::nullopt;
        arrondi = chiffres * Puissance10(decalage);
    } else if (chiffres != 0 && -decalage <= longueur + 1) {
        const Entier diviseur = Puissance10(-decalage);
        arrondi = chiffres / diviseur;
        if (2 * (chiffres % diviseur) >= diviseur)
            ++arrondi;
    }
    return arrondi;
}

// L'arrondi en millièmes, loin de zéro, de ±chiffres × 10^exposant ; faux à la limite.
bool ArrondirDecimal(bool negatif, const Entier& chiffres, std::int64_t exposant,
                     GrandEntier& milliemes) {
    const std::optional<Entier> arrondi = MilliemesDe(chiffres, exposant);
    return arrondi && Partager(negatif, *arrondi, milliemes);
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

// Au-delà, les rationnels exacts d'un nombre tapé dépasseraient 10 000 chiffres.
constexpr std::int64_t ExposantRationnel = 9000;

std::optional<Rationnel> RationnelDe(const Decimal& d) {
    if (d.Exposant > ExposantRationnel || d.Exposant < -ExposantRationnel)
        return std::nullopt;
    const Entier chiffres = EntierDe(d);
    Rationnel q = d.Exposant >= 0 ? Rationnel(chiffres * Puissance10(d.Exposant))
                                  : Rationnel(chiffres, Puissance10(-d.Exposant));
    return d.Negatif ? Rationnel(-q) : q;
}

// Les entrées en rationnels exacts : r = A / 1200, m, n = D × mois. Sens : un demi apparent
// qui vaut m / r se tranche par le sens de la puissance (SensDuDemi), en dernier recours.
struct Exactes {
    Rationnel r, m, n;
    bool Sens = false;
};

std::optional<Exactes> EnRationnels(const Decimal& taux, const Decimal& mensualite,
                                    const Decimal& duree, double moisParUnite) {
    const auto mois = static_cast<std::int64_t>(moisParUnite);
    if (static_cast<double>(mois) != moisParUnite)
        return std::nullopt;
    const auto a = RationnelDe(taux);
    const auto m = RationnelDe(mensualite);
    const auto d = RationnelDe(duree);
    if (!a || !m || !d)
        return std::nullopt;
    return Exactes{*a / 1200, *m, *d * mois, false};
}

// La racine q-ième entière de a >= 2, arrondie en dessous, q >= 2 au plus le nombre de bits de
// a : Newton par au-dessus, depuis une estimation en long double. Depuis tout x > 0, un pas
// tombe sur la racine ou au-dessus (moyennes arithmétique et géométrique) : le premier est pris
// tel quel, et l'estimation peut être sous la racine. Sous wasm, log2 et exp2 en long double
// n'ont que la précision des doubles.
Entier Racine(const Entier& a, unsigned q) {
    const unsigned bits = mp::msb(a);
    const unsigned decale = bits > 62 ? bits - 62 : 0;
    const auto tete = static_cast<std::uint64_t>(a >> decale);
    const long double log2t = (decale + std::log2(static_cast<long double>(tete))) / q;
    Entier x;
    if (log2t < 60) {
        x = static_cast<std::uint64_t>(std::exp2(log2t)) + 2;
    } else {
        const auto e = static_cast<unsigned>(log2t) - 59;
        x = Entier(static_cast<std::uint64_t>(std::exp2(log2t - e))) << e;
        x += (x >> 50) + 2;
    }
    const auto pas = [&](const Entier& v) { return ((q - 1) * v + a / mp::pow(v, q - 1)) / q; };
    x = pas(x);
    for (;;) {
        const Entier y = pas(x);
        if (y >= x)
            return x;
        x = y;
    }
}

// B^P = Y^Q, pour B, Y >= 1 et P, Q premiers entre eux : alors B = t^Q et Y = t^P. Les tailles
// sont d'abord comparées : rien ne s'élève au-delà de celle de B ou de Y.
bool PuissancesEgales(const Entier& b, const Entier& p, const Entier& y, const Entier& q) {
    if (b == 1 || y == 1)
        return b == y;
    const Entier bitsB = mp::msb(b) + 1;
    const Entier bitsY = mp::msb(y) + 1;
    if (q > bitsB || p > bitsY)
        return false;
    const auto qu = static_cast<unsigned>(q);
    const auto pu = static_cast<unsigned>(p);
    const Entier t = qu == 1 ? b : Racine(b, qu);
    if (t < 2 || mp::pow(t, qu) != b)
        return false;
    if (static_cast<std::uint64_t>(mp::msb(t)) * pu > mp::msb(y))
        return false;
    return mp::pow(t, pu) == y;
}

// (1 + r)^-n vaut-il exactement x ? Avec n = p/q : (1 + r)^-p = x^q, chaque côté irréductible.
bool PuissanceVaut(const Rationnel& base, const Rationnel& n, const Rationnel& x) {
    if (base <= 0 || x <= 0)
        return false;
    const Entier p = mp::numerator(n);
    const Entier q = mp::denominator(n);
    const Entier grandeurP = p < 0 ? Entier(-p) : p;
    // (bn / bd)^-p = bd^p / bn^p pour p > 0.
    const Entier haut = p > 0 ? mp::denominator(base) : mp::numerator(base);
    const Entier bas = p > 0 ? mp::numerator(base) : mp::denominator(base);
    if (p == 0)
        return x == 1;
    return PuissancesEgales(haut, grandeurP, mp::numerator(x), q) &&
           PuissancesEgales(bas, grandeurP, mp::denominator(x), q);
}

// Le montant (la somme, ou les intérêts) vaut-il exactement ce demi-millième ? La somme
// m (1 - (1 + r)^-n) / r vaut c si et seulement si (1 + r)^-n = 1 - c r / m.
bool DemiProuve(const Exactes& e, bool interets, const Rationnel& demi) {
    if (e.r == 0 || e.m == 0)
        return false;
    const Rationnel capital = interets ? Rationnel(e.m * e.n - demi) : demi;
    return PuissanceVaut(1 + e.r, e.n, 1 - capital * e.r / e.m);
}

// Un demi apparent qui vaut exactement q = m / r (pour les intérêts, m n - q) : la somme est
// q - q (1 + r)^-n, et la puissance, si petite qu'aucune précision ne la voie, n'est jamais
// nulle. Le sens où le montant quitte le demi, +1 ou -1, est alors celui de -q (de q).
std::optional<int> SensDuDemi(const Exactes& e, bool interets, const Rationnel& demi) {
    if (!e.Sens || e.r == 0 || e.m == 0)
        return std::nullopt;
    const Rationnel q = e.m / e.r;
    if ((interets ? Rationnel(e.m * e.n - q) : q) != demi)
        return std::nullopt;
    return (q > 0) == interets ? 1 : -1;
}

// L'arrondi en millièmes, loin de zéro, d'un rationnel ; faux à la limite.
bool ArrondirRationnel(const Rationnel& v, GrandEntier& milliemes) {
    const Rationnel y = (v < 0 ? Rationnel(-v) : v) * 1000;
    const Entier arrondi = (2 * mp::numerator(y) + mp::denominator(y)) / (2 * mp::denominator(y));
    return Partager(v < 0, arrondi, milliemes);
}

// Une durée entière de n mois : la somme m (1 - (1 + r)^-n) / r en rationnels, si (1 + r)^n
// tient en 200 000 bits.
std::optional<Arrondis> EnEntier(const Exactes& e) {
    if (mp::denominator(e.n) != 1 || e.r == 0)
        return std::nullopt;
    const Rationnel base = 1 + e.r;
    const Entier p = mp::numerator(e.n);
    const Entier grandeurP = p < 0 ? Entier(-p) : p;
    const Entier bn = mp::numerator(base);
    const Entier bd = mp::denominator(base);
    const Entier bits = grandeurP * (std::max(mp::msb(bn), mp::msb(bd)) + 1);
    if (bits > 200'000)
        return std::nullopt;
    const auto exposant = static_cast<unsigned>(grandeurP);
    const Rationnel puissance(mp::pow(bn, exposant), mp::pow(bd, exposant));
    const Rationnel x = p > 0 ? Rationnel(1 / puissance) : puissance;
    const Rationnel capital = e.m * (1 - x) / e.r;
    Arrondis a;
    if (!ArrondirRationnel(capital, a.Capital) ||
        !ArrondirRationnel(e.m * e.n - capital, a.CoutInterets))
        return Arrondis{{}, {}, Echec::TropGrand};
    return a;
}

template <unsigned Bits>
using Flottant =
    mp::number<mp::backends::cpp_bin_float<Bits, mp::backends::digit_base_2, void, std::int64_t>,
               mp::et_off>;

// Le nombre tapé à Bits bits : ses chiffres arrondis une fois, puis 10^|exposant| élevé par
// carrés, une erreur relative d'au plus ErreurDe.
template <class F> F Valeur(bool negatif, const Entier& chiffres, std::int64_t exposant) {
    F v = F(chiffres);
    if (exposant > 0)
        v *= mp::pow(F(10), exposant);
    else if (exposant < 0)
        v /= mp::pow(F(10), -exposant);
    return negatif ? F(-v) : v;
}

template <class F> F Valeur(const Decimal& d) {
    if (d.Chiffres.empty())
        return 0;
    return Valeur<F>(d.Negatif, EntierDe(d), d.Exposant);
}

// 10^k par carrés : chaque carré double l'erreur relative et en ajoute une, chaque produit en
// ajoute une ; moins de 2k + 64 en tout, au premier ordre. Un nombre coupé à ChiffresMax
// chiffres a perdu moins d'une unité de son dernier, moins de 10^(1 - ChiffresMax) de lui.
template <class F> F ErreurDe(const Decimal& d, bool coupe, const F& u) {
    const std::int64_t e = d.Exposant < 0 ? -d.Exposant : d.Exposant;
    static const F perte = pow(F(10), 1 - static_cast<int>(ChiffresMax));
    return (4 * F(e) + 130) * u + (coupe ? perte : F(0));
}

// Comme celui des doubles : l'arrondi de toute valeur à e près de v, s'il est le même. Indécis
// entre deux millièmes voisins, Demi, et demi reçoit le demi-millième entre eux, en millièmes.
enum class Verdict { Tranche, TropGrand, Indecis, Demi };

template <class F>
Verdict Trancher(const F& v, const F& e, const F& u, GrandEntier& milliemes, F& demi) {
    const F centre = v * 1000;
    const F marge = e * 1000 * (1 + 4 * u) + abs(centre) * 2 * u;
    const F bas = centre - marge;
    const F haut = centre + marge;
    const F limite = F(LimiteHaute) * F(Trillion);
    auto arrondi = [](const F& x) { return x < 0 ? -floor(-x + F(0.5)) : floor(x + F(0.5)); };
    const F b = arrondi(bas);
    const F h = arrondi(haut);
    if (b >= limite || h <= -limite)
        return Verdict::TropGrand;
    if (b != h) {
        if (h - b != 1 || abs(b) >= limite || abs(h) >= limite)
            return Verdict::Indecis;
        demi = (b + h) / 2;
        return Verdict::Demi;
    }
    if (abs(b) >= limite)
        return Verdict::TropGrand;
    const F grandeur = abs(b);
    const F haute = floor(grandeur / Trillion);
    const auto hautEntier = static_cast<std::int64_t>(haute);
    const auto basEntier = static_cast<std::int64_t>(grandeur - haute * Trillion);
    milliemes = b < 0 ? GrandEntier{-hautEntier, -basEntier} : GrandEntier{hautEntier, basEntier};
    return Verdict::Tranche;
}

// Un demi-millième (en millièmes, un entier et demi) en rationnel exact.
template <class F> Rationnel RationnelDuDemi(const F& demi) {
    const F double_ = abs(demi) * 2;
    const F haute = floor(double_ / Trillion);
    const Entier entier = Entier(static_cast<std::int64_t>(haute)) * Trillion +
                          static_cast<std::int64_t>(double_ - haute * Trillion);
    const Rationnel q(entier, 2000);
    return demi < 0 ? Rationnel(-q) : q;
}

// Le verdict d'un montant, un demi apparent prouvé, quitté d'un sens connu ou laissé indécis ;
// prouvé, il s'arrondit loin de zéro.
template <class F>
Verdict Juger(const F& v, const F& e, const F& u, const std::optional<Exactes>& exactes,
              bool interets, GrandEntier& milliemes) {
    F demi;
    const Verdict verdict = Trancher(v, e, u, milliemes, demi);
    if (verdict != Verdict::Demi)
        return verdict;
    if (!exactes)
        return Verdict::Indecis;
    const Rationnel exact = RationnelDuDemi(demi);
    int sens = 0;
    if (DemiProuve(*exactes, interets, exact))
        sens = demi < 0 ? -1 : 1;
    else if (const std::optional<int> quitte = SensDuDemi(*exactes, interets, exact))
        sens = *quitte;
    else
        return Verdict::Indecis;
    const F loin = demi + F(sens) / 2;
    const F grandeur = abs(loin);
    const F haute = floor(grandeur / Trillion);
    const auto hautEntier = static_cast<std::int64_t>(haute);
    const auto basEntier = static_cast<std::int64_t>(grandeur - haute * Trillion);
    milliemes =
        loin < 0 ? GrandEntier{-hautEntier, -basEntier} : GrandEntier{hautEntier, basEntier};
    return Verdict::Tranche;
}

// Lesquels des trois nombres ont été coupés à ChiffresMax chiffres.
struct Coupes {
    bool Taux = false, Mensualite = false, Duree = false;
    [[nodiscard]] bool Aucune() const noexcept { return !Taux && !Mensualite && !Duree; }
};

template <unsigned Bits>
bool Essayer(const Decimal& taux, const Decimal& mensualite, const Decimal& duree,
             double moisParUnite, const Coupes& coupes, const std::optional<Exactes>& exactes,
             bool dernier, Arrondis& sortie) {
    using F = Flottant<Bits>;
    // Une opération ; log1p et expm1 de Boost, avec une large marge.
    const F u = ldexp(F(1), 1 - static_cast<int>(Bits));
    const F fonction = ldexp(F(1), 24 - static_cast<int>(Bits));
    const F r = Valeur<F>(taux) / 1200;
    const F m = Valeur<F>(mensualite);
    const F n = Valeur<F>(duree) * F(moisParUnite);
    const F erreurR = ErreurDe(taux, coupes.Taux, u) + u;
    const F erreurM = ErreurDe(mensualite, coupes.Mensualite, u);
    const F erreurN = ErreurDe(duree, coupes.Duree, u) + u;
    if (1 + r <= 0)
        return dernier ? (sortie = {{}, {}, Echec::TropGrand}, true) : false;
    const F l = boost::math::log1p(r, SansExceptions());
    // Hors du fini, rien n'est tranché à cette précision : jamais un nombre faux.
    if (!isfinite(l))
        return false;
    const F x = -n * l;
    // log1p(r (1 + t)) = log1p(r) (1 + k1 t) au premier ordre : k1 est immense près de -1200 %.
    // 1 + r n'est sûr qu'à |r| erreurR près ; au-delà de 2^-20 de lui (un taux coupé tout près
    // de -1200 %, ou que cette précision sépare à peine de -1), ce premier ordre ne borne plus
    // ln(1 + r).
    if (abs(r) * erreurR > (1 + r) * ldexp(F(1), -20))
        return false;
    const F k1 = abs(r / ((1 + r) * l));
    const F erreurX = erreurN + k1 * erreurR + fonction + u;
    // Au-delà, |c| = |m| (e^x - 1) / |r| vaut e^(ln|m| + x - ln|r|) à e^-1600 près : son
    // ordre de grandeur se lit sans calculer e^x. Une mensualité tapée sous les doubles peut
    // ramener un e^x immense à un montant ordinaire, ou à rien. Les seuils ont plus d'une unité
    // de marge : x doit être sûr à moins d'une unité, sinon cette précision ne dit rien.
    if (x > 1600) {
        if (x * erreurX > 1)
            return false;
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
    F e = 1;
    // En deçà, e^x < 2^-(5 Bits) : 1 - e^x vaut 1 à moins d'une unité près.
    F erreurE = u;
    if (x >= -4 * F(Bits)) {
        // Au premier ordre aussi : e^(x (1 + t)) = e^x (1 + x t) à (x t)^2 près.
        if (abs(x) * erreurX > ldexp(F(1), -20))
            return false;
        e = -boost::math::expm1(x, SansExceptions());
        if (!isfinite(e))
            return false;
        const F k2 = abs(x * (1 - e) / e);
        erreurE = k2 * erreurX + fonction;
    }
    const F c = m * e / r;
    const F cout = m * n - c;
    const F relative = erreurM + erreurE + erreurR + 2 * u;
    // Si large à la dernière précision, la borne vient d'un nombre coupé (un taux de mille
    // chiffres tout près de -1200 %) : c'est lui qui empêche de trancher.
    if (relative > ldexp(F(1), -40))
        return dernier
                   ? (sortie = {{}, {}, coupes.Aucune() ? Echec::TropGrand : Echec::TropLong}, true)
                   : false;
    const F erreurC = abs(c) * relative * (1 + ldexp(F(1), -20));
    const F erreurCout =
        abs(m * n) * (erreurM + erreurN + 2 * u) * (1 + ldexp(F(1), -20)) + erreurC + abs(cout) * u;

    Arrondis a;
    Verdict verdict = Juger(c, erreurC, u, exactes, false, a.Capital);
    if (verdict == Verdict::Tranche)
        verdict = Juger(cout, erreurCout, u, exactes, true, a.CoutInterets);
    switch (verdict) {
    case Verdict::TropGrand:
        sortie = {{}, {}, Echec::TropGrand};
        return true;
    case Verdict::Indecis:
    case Verdict::Demi:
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
        , Chiffres(EntierDe(m) * EntierDe(d) * (mois < 0 ? -mois : mois))
        , Exposant(m.Exposant + d.Exposant) {}
};

// Un taux si petit que la somme est le total P des mensualités moins P (n+1) r / 2 (1 + e),
// |e| < 2^-199 : aucune précision fixe ne verrait l'écart à un demi que ce terme décide.
bool TauxInfime(const Decimal& taux, const Decimal& mensualite, const Decimal& duree,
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
    std::optional<Entier> capital = MilliemesDe(p.Chiffres, p.Exposant);
    if (!capital) {
        sortie = {{}, {}, Echec::TropGrand};
        return true;
    }
    // P × 1000 est-il un demi exact ? Sinon, son écart au demi le plus proche doit dépasser
    // celui du terme.
    const std::int64_t decalage = -(p.Exposant + 3);
    bool demi = false;
    if (decalage >= 1 && decalage <= ChiffresDe(p.Chiffres) + 1) {
        const Entier diviseur = Puissance10(decalage);
        demi = 2 * (p.Chiffres % diviseur) == diviseur;
    }
    const F total = Valeur<F>(p.Negatif, p.Chiffres, p.Exposant);
    if (demi) {
        // Le terme éloigne de zéro quand il est du signe de P : -(n+1) r de signe positif.
        const bool eloigne = (n + 1) * r < 0;
        // Un demi, arrondi loin de zéro, recule d'un millième vers zéro ; à la limite, il
        // revient sous elle.
        if ((n + 1) * r != 0 && !eloigne)
            --*capital;
    } else {
        const F milliers = abs(total) * 1000;
        const F ecart = abs(milliers - floor(milliers) - F(0.5));
        if (!(ecart > milliers * q * 2 + u * milliers * 4))
            return false;
    }
    const F cout = total * (n + 1) * r / 2;
    GrandEntier milliemes;
    F aucun;
    if (Trancher(cout, abs(cout) * ldexp(F(1), -190), u, milliemes, aucun) != Verdict::Tranche)
        return false;
    GrandEntier grand;
    if (!Partager(p.Negatif, *capital, grand)) {
        sortie = {{}, {}, Echec::TropGrand};
        return true;
    }
    sortie = {grand, milliemes, Echec::Aucun};
    return true;
}

// Les ChiffresMax premiers chiffres, sans zéros de queue : la grandeur ne fait que baisser,
// de moins d'une unité du dernier gardé.
Decimal Couper(const Decimal& d, bool& coupe) {
    coupe = d.Chiffres.size() > ChiffresMax;
    if (!coupe)
        return d;
    std::string tete = d.Chiffres.substr(0, ChiffresMax);
    const std::size_t garde = tete.find_last_not_of('0') + 1;
    const auto perdus = static_cast<std::int64_t>(d.Chiffres.size() - garde);
    tete.resize(garde);
    return {d.Negatif, std::move(tete), d.Exposant + perdus};
}

// Sans intérêts, la somme est le total des mensualités, un produit de décimaux. Coupés, les
// nombres encadrent ce total entre deux produits : il n'est tranché que s'ils s'arrondissent
// pareil.
Arrondis SansInterets(const Decimal& m, bool mCoupe, const Decimal& d, bool dCoupe,
                      std::int64_t mois) {
    Arrondis sortie;
    const Produit bas(m, d, mois);
    if (!ArrondirDecimal(bas.Negatif, bas.Chiffres, bas.Exposant, sortie.Capital))
        return {{}, {}, Echec::TropGrand};
    if (!mCoupe && !dCoupe)
        return sortie;
    // Une unité de plus au dernier chiffre gardé de chaque nombre coupé, aux mêmes exposants.
    const Entier hautM = EntierDe(m) + (mCoupe ? 1 : 0);
    const Entier hautD = EntierDe(d) + (dCoupe ? 1 : 0);
    const Entier haut = hautM * hautD * (mois < 0 ? -mois : mois);
    GrandEntier capitalHaut;
    if (!ArrondirDecimal(bas.Negatif, haut, bas.Exposant, capitalHaut) ||
        !(capitalHaut == sortie.Capital))
        return {{}, {}, Echec::TropLong};
    return sortie;
}

} // namespace

bool TropLongPourLeCalcul(const Decimal& nombre) noexcept {
    return nombre.Chiffres.size() > ChiffresMax || nombre.Sature();
}

Arrondis ArrondirExact(const Decimal& tauxTape, const Decimal& mensualiteTapee,
                       const Decimal& dureeTapee, double moisParUnite) {
    // Le taux d'abord : impossible, il l'est même sans rien à payer.
    if (tauxTape.Sature())
        return {{}, {}, Echec::TropLong};
    Coupes coupes;
    const Decimal a = Couper(tauxTape, coupes.Taux);
    // Coupé, un taux ne descend pas sous -1200 % s'il n'y était pas déjà : exact.
    if (a.Negatif && AuMoins1200(a))
        return {{}, {}, Echec::TauxImpossible};
    if (mensualiteTapee.Sature() || dureeTapee.Sature())
        return {{}, {}, Echec::TropLong};
    if (mensualiteTapee.Chiffres.empty() || dureeTapee.Chiffres.empty() || moisParUnite == 0)
        return {};
    const Decimal m = Couper(mensualiteTapee, coupes.Mensualite);
    const Decimal d = Couper(dureeTapee, coupes.Duree);
    const auto mois = static_cast<std::int64_t>(moisParUnite);
    const bool moisEntier = static_cast<double>(mois) == moisParUnite;
    if (a.Chiffres.empty() && moisEntier)
        return SansInterets(m, coupes.Mensualite, d, coupes.Duree, mois);
    Arrondis sortie;
    if (coupes.Aucune() && moisEntier && TauxInfime(a, m, d, mois, sortie))
        return sortie;
    // Un demi ne se prouve que sur les nombres tapés entiers.
    const std::optional<Exactes> exactes =
        coupes.Aucune() ? EnRationnels(a, m, d, moisParUnite) : std::nullopt;
    if (Essayer<192>(a, m, d, moisParUnite, coupes, exactes, false, sortie) ||
        Essayer<1024>(a, m, d, moisParUnite, coupes, exactes, false, sortie) ||
        Essayer<2048>(a, m, d, moisParUnite, coupes, exactes, false, sortie) ||
        Essayer<4096>(a, m, d, moisParUnite, coupes, exactes, true, sortie))
        return sortie;
    if (!coupes.Aucune())
        return {{}, {}, Echec::TropLong};
    if (!exactes)
        return {{}, {}, Echec::Incertain};
    if (const std::optional<Arrondis> entier = EnEntier(*exactes))
        return *entier;
    // (1 + r)^-n sous toute précision : un demi qui vaut m / r se tranche par son sens.
    Exactes parLeSens = *exactes;
    parLeSens.Sens = true;
    if (Essayer<4096>(a, m, d, moisParUnite, coupes, parLeSens, true, sortie))
        return sortie;
    return {{}, {}, Echec::Incertain};
}
