// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/Formule.h"

#include <cmath>

Montants Evaluer(double tauxMensuel, double mensualite, double nbUnites,
                 double moisParUnite) noexcept {
    const double r = tauxMensuel;
    const double n = nbUnites * moisParUnite;
    if (!std::isfinite(r) || !std::isfinite(mensualite) || !std::isfinite(n))
        return {0, 0, Echec::TropGrand};

    Montants m;
    const double base = 1 + r;
    if (n == 0 || mensualite == 0) {
        // No payment repays nothing, whatever the rate.
        return m;
    }
    if (base == 0 || (base < 0 && n != std::trunc(n)))
        return {0, 0, Echec::TauxImpossible};
    if (r == 0) {
        // An interest-free loan: the limit of the formula as the rate goes to 0.
        m.Capital = mensualite * n;
    } else if (base > 0) {
        // 1 - 1/(1+r)^n cancels for small rates, and rounding 1+r before the power
        // multiplies its error by n: go through log1p and expm1, with 64-bit mantissas.
        const long double rl = r;
        const long double ml = mensualite;
        const long double nl = n;
        const long double c = ml * -std::expm1(-nl * std::log1p(rl)) / rl;
        m.Capital = static_cast<double>(c);
        m.CoutInterets = static_cast<double>(ml * nl - c);
    } else {
        const double facteur = std::pow(base, n);
        m.Capital = (1 - 1 / facteur) * mensualite / r;
        m.CoutInterets = mensualite * nbUnites * moisParUnite - m.Capital;
    }
    if (!std::isfinite(m.Capital) || !std::isfinite(m.CoutInterets))
        return {0, 0, Echec::TropGrand};
    return m;
}
