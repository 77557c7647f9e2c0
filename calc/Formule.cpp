// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/Formule.h"

#include <cmath>

Montants Evaluer(double tauxMensuel, double mensualite, double nbUnites,
                 double moisParUnite) noexcept {
    const double r = tauxMensuel;
    const double n = nbUnites * moisParUnite;
    // Un taux de moins l'infini reste un taux impossible, plus bas.
    if (std::isnan(r) || r == HUGE_VAL || !std::isfinite(mensualite) || !std::isfinite(n))
        return {0, 0, Echec::TropGrand};

    Montants m;
    if (n == 0 || mensualite == 0) {
        // Aucun paiement ne rembourse rien, quel que soit le taux.
        return m;
    }
    // Perdre chaque mois tout ce qu'on a prêté, ou plus, n'a pas de sens.
    if (1 + r <= 0)
        return {0, 0, Echec::TauxImpossible};
    if (r == 0) {
        // Un prêt sans intérêts : la limite de la formule quand le taux tend vers 0.
        m.Capital = mensualite * n;
    } else {
        // 1 - 1/(1+r)^n s'annule pour les petits taux, et arrondir 1+r avant la puissance
        // multiplie son erreur par n : log1p et expm1, sur des mantisses de 64 bits.
        const long double rl = r;
        const long double ml = mensualite;
        const long double nl = n;
        const long double c = ml * -std::expm1(-nl * std::log1p(rl)) / rl;
        m.Capital = static_cast<double>(c);
        m.CoutInterets = static_cast<double>(ml * nl - c);
    }
    if (!std::isfinite(m.Capital) || !std::isfinite(m.CoutInterets))
        return {0, 0, Echec::TropGrand};
    return m;
}
