// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/DoublesParEntiers.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <cstdint>
#include <string>

namespace par_entiers {

namespace {

using Entier = boost::multiprecision::cpp_int;

// Un point à mi-chemin entre deux doubles a au plus 767 chiffres significatifs : au-delà de 800,
// un 1 à la place des chiffres non nuls coupés laisse le nombre du même côté de chacun d'eux.
constexpr std::size_t ChiffresGardes = 800;
// Au-delà, un exposant ne change plus rien : trop grand ou trop petit de toute façon.
constexpr long long ExposantSature = 1'000'000'000;
// Le plus petit exposant binaire d'un double : 2^-1074, le plus petit sous-normal.
constexpr int DernierBit = 1074;

Entier Puissance10(long long n) {
    Entier p = 1;
    Entier base = 10;
    for (; n > 0; n >>= 1) {
        if (n & 1)
            p *= base;
        base *= base;
    }
    return p;
}

// num / den arrondi au double le plus proche (un demi au pair), num et den positifs.
double Diviser(const Entier& num, const Entier& den) {
    const long long ecart = static_cast<long long>(boost::multiprecision::msb(num)) -
                            static_cast<long long>(boost::multiprecision::msb(den));
    // q = num * 2^k / den a 53 ou 54 bits ; au-dessous des normaux, le pas est 2^-1074.
    long long k = 53 - ecart;
    for (;;) {
        if (k > DernierBit)
            k = DernierBit;
        Entier n = num, d = den;
        if (k >= 0)
            n <<= static_cast<unsigned>(k);
        else
            d <<= static_cast<unsigned>(-k);
        Entier q, r;
        boost::multiprecision::divide_qr(n, d, q, r);
        if (q >= (Entier{1} << 53)) {
            --k;
            continue;
        }
        const Entier double_r = r << 1;
        if (double_r > d || (double_r == d && (q & 1) != 0))
            ++q;
        // q tient en 53 bits (2^53 au plus) : exact en double ; ldexp donne l'infini au-delà.
        // Par un entier de 64 bits : le convert_to<double> de Boost passe, sur des limbes de
        // 32 bits (wasm), par un ldexp en long double que l'emscripten de Debian 13 ne lie pas.
        const auto entier = q.convert_to<std::uint64_t>();
        return std::ldexp(static_cast<double>(entier), static_cast<int>(-k));
    }
}

// Les chiffres décimaux de n positif, par tranches de 19 : le str() de Boost passe par les flux
// et leurs locales, un cinquième du poids de la page web.
std::string EcrireEntier(Entier n) {
    constexpr std::uint64_t Tranche = 10'000'000'000'000'000'000ULL;
    const Entier diviseur = Tranche;
    std::string chiffres;
    Entier quotient, reste;
    do {
        boost::multiprecision::divide_qr(n, diviseur, quotient, reste);
        n.swap(quotient);
        auto tranche = reste.convert_to<std::uint64_t>();
        for (int i = 0; i < 19; ++i, tranche /= 10)
            chiffres.push_back(static_cast<char>('0' + tranche % 10));
    } while (n != 0);
    while (chiffres.size() > 1 && chiffres.back() == '0')
        chiffres.pop_back();
    return {chiffres.rbegin(), chiffres.rend()};
}

} // namespace

std::errc LireDouble(std::string_view ecrit, double& valeur) noexcept {
    std::string_view texte = ecrit;
    const bool negatif = texte.starts_with('-');
    if (negatif)
        texte.remove_prefix(1);
    std::string significatifs;
    long long exposant = 0;
    bool coupeNonNul = false;
    std::size_t chiffres = 0;
    enum class Partie { Entiere, Decimale };
    auto chiffre = [&](char c, Partie partie) {
        const bool decimal = partie == Partie::Decimale;
        ++chiffres;
        if (significatifs.empty() && c == '0') {
            if (decimal)
                --exposant;
            return;
        }
        if (significatifs.size() < ChiffresGardes) {
            significatifs.push_back(c);
            if (decimal)
                --exposant;
        } else {
            coupeNonNul = coupeNonNul || c != '0';
            if (!decimal)
                ++exposant;
        }
    };
    while (!texte.empty() && texte.front() >= '0' && texte.front() <= '9') {
        chiffre(texte.front(), Partie::Entiere);
        texte.remove_prefix(1);
    }
    if (texte.starts_with('.')) {
        texte.remove_prefix(1);
        while (!texte.empty() && texte.front() >= '0' && texte.front() <= '9') {
            chiffre(texte.front(), Partie::Decimale);
            texte.remove_prefix(1);
        }
    }
    if (chiffres == 0)
        return std::errc::invalid_argument;
    if (texte.starts_with('e') || texte.starts_with('E')) {
        std::string_view apres = texte.substr(1);
        bool exposantNegatif = false;
        if (apres.starts_with('-') || apres.starts_with('+')) {
            exposantNegatif = apres.front() == '-';
            apres.remove_prefix(1);
        }
        // Sans chiffre, le "e" n'appartient pas au nombre, comme pour from_chars.
        if (!apres.empty() && apres.front() >= '0' && apres.front() <= '9') {
            long long ecrit10 = 0;
            while (!apres.empty() && apres.front() >= '0' && apres.front() <= '9') {
                if (ecrit10 < ExposantSature)
                    ecrit10 = ecrit10 * 10 + (apres.front() - '0');
                apres.remove_prefix(1);
            }
            exposant += exposantNegatif ? -ecrit10 : ecrit10;
            texte = apres;
        }
    }
    if (!texte.empty())
        return std::errc::invalid_argument;
    if (significatifs.empty()) {
        valeur = negatif ? -0.0 : 0.0;
        return {};
    }
    if (coupeNonNul) {
        significatifs.push_back('1');
        --exposant;
    }
    // Le premier chiffre vaut 10^(ordre - 1) : hors de [1e-325, 1e309], rien à calculer.
    const long long ordre = static_cast<long long>(significatifs.size()) + exposant;
    if (ordre > 310 || ordre < -324)
        return std::errc::result_out_of_range;
    try {
        Entier num(significatifs);
        Entier den = 1;
        if (exposant >= 0)
            num *= Puissance10(exposant);
        else
            den = Puissance10(-exposant);
        const double lu = Diviser(num, den);
        if (lu == 0 || std::isinf(lu))
            return std::errc::result_out_of_range;
        valeur = negatif ? -lu : lu;
        return {};
    } catch (...) {
        // Une allocation refusée : rien n'est lu plutôt qu'un nombre faux.
        return std::errc::not_enough_memory;
    }
}

char* EcrireFixe(char* debut, char* fin, double valeur, int decimales) noexcept {
    if (!std::isfinite(valeur) || decimales < 0)
        return fin;
    try {
        std::string ecrit;
        const bool negatif = std::signbit(valeur);
        int exposant2 = 0;
        // valeur = mantisse * 2^exposant2, mantisse entière de 53 bits au plus.
        const double fraction = std::frexp(std::fabs(valeur), &exposant2);
        const auto mantisse = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
        exposant2 -= 53;
        Entier num = mantisse;
        num *= Puissance10(decimales);
        Entier q;
        if (exposant2 >= 0) {
            q = num << exposant2;
        } else {
            const Entier den = Entier{1} << -exposant2;
            Entier r;
            boost::multiprecision::divide_qr(num, den, q, r);
            const Entier double_r = r << 1;
            if (double_r > den || (double_r == den && (q & 1) != 0))
                ++q;
        }
        std::string chiffres = EcrireEntier(q);
        if (chiffres.size() <= static_cast<std::size_t>(decimales))
            chiffres.insert(0, static_cast<std::size_t>(decimales) + 1 - chiffres.size(), '0');
        if (negatif)
            ecrit.push_back('-');
        const std::size_t entiers = chiffres.size() - static_cast<std::size_t>(decimales);
        ecrit.append(chiffres, 0, entiers);
        if (decimales > 0) {
            ecrit.push_back('.');
            ecrit.append(chiffres, entiers);
        }
        if (ecrit.size() > static_cast<std::size_t>(fin - debut))
            return fin;
        std::copy(ecrit.begin(), ecrit.end(), debut);
        return debut + ecrit.size();
    } catch (...) {
        return fin;
    }
}

} // namespace par_entiers
