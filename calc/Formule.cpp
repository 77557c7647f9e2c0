// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/Formule.h"

#include <cfloat>
#include <cmath>

namespace {

// Erreurs relatives : un double lu ou calculé, une opération sur 64 bits, et log1p ou expm1.
// Sur un long double de 64 bits, la glibc et MinGW les donnent à quelques unités près (large
// marge). Ailleurs, le long double de 128 bits du wasm, musl les ramène au double : l'argument
// arrondi en double, le résultat à une unité du double près.
constexpr long double Lu = 0x1p-53L;
constexpr long double Operation = 0x1p-64L;
constexpr bool FonctionsSur64Bits = LDBL_MANT_DIG == 64;
constexpr long double Fonction = FonctionsSur64Bits ? 0x1p-58L : 0x1p-51L;
constexpr long double ArgumentArrondi = FonctionsSur64Bits ? 0 : Lu;
// Au-delà, les termes du second ordre négligés par la borne ne le sont plus.
constexpr long double Premier = 0x1p-30L;

// L'arrondi en millièmes, loin de zéro, de toute valeur à e près de v, s'il est le même. Les
// montants de plus de 2^62 millièmes vont au calcul exact.
bool Trancher(long double v, long double e, GrandEntier& milliemes) noexcept {
    const long double centre = v * 1000;
    const long double marge = e * 1000 * (1 + 4 * Operation) + std::fabs(centre) * 2 * Operation;
    const long double bas = centre - marge;
    const long double haut = centre + marge;
    if (!(std::fabs(bas) < 0x1p62L && std::fabs(haut) < 0x1p62L))
        return false;
    const long long b = std::llround(bas);
    if (b != std::llround(haut))
        return false;
    milliemes = {b / Trillion, b % Trillion};
    return true;
}

bool Normal(double x) noexcept {
    return x == 0 || std::fabs(x) >= DBL_MIN;
}

// Les deux montants et la borne de leur erreur absolue, en précision étendue.
struct Encadrement {
    long double c = 0, erreurC = 0, cout = 0, erreurCout = 0;
};

// n = durée × mois par unité : la lecture de la durée, puis le produit.
constexpr long double ErreurN = 2 * Lu;

// Au taux nul, le total des mensualités.
Encadrement SansInterets(long double ml, long double nl) noexcept {
    Encadrement e;
    e.c = ml * nl;
    // Un taux lu non nul dont le 1200e passe sous 2^-1074 devient 0 ici : l'écart relatif au
    // prêt sans intérêts reste sous (|n| + 1) fois 2^-1070.
    const long double tauxPerdu = (std::fabs(nl) + 1) * 0x1p-1070L;
    e.erreurC = std::fabs(e.c) * (Lu + ErreurN + Operation + tauxPerdu);
    e.cout = 0;
    e.erreurCout = std::fabs(e.c) * tauxPerdu;
    return e;
}

// Au taux r non nul, par log1p et expm1 ; faux quand la borne au premier ordre ne tient plus.
bool AvecInterets(long double rl, long double ml, long double nl, Encadrement& sortie) noexcept {
    const long double l = std::log1p(rl);
    const long double x = -nl * l;
    if (!(std::fabs(x) < 11000))
        return false;
    const long double e = -std::expm1(x);
    Encadrement a;
    a.c = ml * e / rl;
    a.cout = ml * nl - a.c;
    // Le taux : sa lecture et sa division par 1200.
    const long double erreurR = 2 * Lu;
    // log1p(r(1 + t)) = log1p(r) (1 + k1 t) au premier ordre.
    const long double k1 = std::fabs(rl / ((1 + rl) * l));
    if (!(k1 * erreurR < Premier))
        return false;
    const long double erreurL = k1 * (erreurR + ArgumentArrondi) + Fonction;
    const long double erreurX = ErreurN + erreurL + Operation;
    // expm1(x(1 + t)) = expm1(x) (1 + k2 t), k2 = x e^x / (e^x - 1).
    const long double k2 = std::fabs(x * (1 - e) / e);
    const long double erreurE = k2 * (erreurX + ArgumentArrondi) + Fonction;
    const long double relative = Lu + erreurE + erreurR + 2 * Operation;
    if (!(relative < Premier))
        return false;
    a.erreurC = std::fabs(a.c) * relative * (1 + 0x1p-20L);
    a.erreurCout = std::fabs(ml * nl) * (Lu + ErreurN + 2 * Operation) + a.erreurC +
                   std::fabs(a.cout) * Operation;
    sortie = a;
    return true;
}

} // namespace

bool ArrondirVite(double tauxMensuel, double mensualite, double nbUnites, double moisParUnite,
                  Arrondis& sortie) noexcept {
    const double r = tauxMensuel;
    const double n = nbUnites * moisParUnite;
    // Une durée lue mais trop longue une fois en mois (1e308 ans) déborde des doubles : le
    // calcul exact seul dit si le montant atteint la limite, une mensualité nulle n'en donne
    // aucun.
    if (std::isnan(r) || std::isinf(r) || !std::isfinite(mensualite) || !std::isfinite(n))
        return false;
    // Le taux d'abord : impossible, il l'est même sans rien à payer.
    if (1 + r <= 0) {
        // Un taux lu à -1200 % peut avoir été tapé juste au-dessus.
        if (r < -1 - 0x1p-48) {
            sortie = {{}, {}, Echec::TauxImpossible};
            return true;
        }
        return false;
    }
    if (n == 0 || mensualite == 0) {
        // Aucun paiement ne rembourse rien : un nombre tapé non nul n'arrive pas ici à 0
        // (Lecture::HorsDesDoubles).
        sortie = {};
        return true;
    }
    // Un double sous-normal a perdu plus que son dernier chiffre binaire.
    if (!Normal(r) || !Normal(mensualite) || !Normal(n) || !Normal(nbUnites))
        return false;

    Encadrement e;
    if (r == 0)
        e = SansInterets(mensualite, n);
    else if (!AvecInterets(r, mensualite, n, e))
        return false;
    if (!std::isfinite(e.c) || !std::isfinite(e.cout))
        return false;
    Arrondis a;
    if (!Trancher(e.c, e.erreurC, a.Capital) || !Trancher(e.cout, e.erreurCout, a.CoutInterets))
        return false;
    sortie = a;
    return true;
}
