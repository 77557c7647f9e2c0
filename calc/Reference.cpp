// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/Reference.h"

#include "calc/Doubles.h"

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Le nombre arrondi en chiffres simples, sans signe : "1234.500".
struct Chiffres {
    std::array<char, 320 + 16> tampon{};
    std::size_t taille = 0;
    [[nodiscard]] std::string_view Texte() const noexcept { return {tampon.data(), taille}; }
};

// Un double est à mi-chemin de deux nombres à d décimales quand il vaut un impair sur 2^(d+1) :
// son double fois 10^d est alors un entier impair.
bool DemiExact(double grandeur, int decimales) noexcept {
    if (grandeur == 0)
        return false;
    int exposant = 0;
    const double mantisse = std::frexp(grandeur, &exposant);
    const auto entier = static_cast<std::uint64_t>(std::ldexp(mantisse, 53));
    return exposant - 53 + std::countr_zero(entier) == -(decimales + 1);
}

// Une unité de plus au dernier chiffre, la retenue remontant au besoin d'un chiffre.
void AjouterUnAuDernier(Chiffres& c) noexcept {
    for (std::size_t i = c.taille; i-- > 0;) {
        if (c.tampon[i] == '.')
            continue;
        if (c.tampon[i] != '9') {
            ++c.tampon[i];
            return;
        }
        c.tampon[i] = '0';
    }
    for (std::size_t i = c.taille; i > 0; --i)
        c.tampon[i] = c.tampon[i - 1];
    c.tampon[0] = '1';
    ++c.taille;
}

} // namespace

std::string FormaterNombre(double valeur, const Motif& motif) {
    if (!std::isfinite(valeur))
        return {};
    const double grandeur = std::fabs(valeur);
    const int decimales = motif.Decimales();
    // to_chars arrondit la valeur exacte du double au plus proche, un demi au pair : seul un
    // demi exact demande de s'écarter de zéro, depuis ses décimales exactes.
    const bool demi = DemiExact(grandeur, decimales);
    Chiffres arrondi;
    // Le plus grand double a 309 chiffres entiers.
    const char* fin =
        EcrireFixe(arrondi.tampon.data(), arrondi.tampon.data() + arrondi.tampon.size(), grandeur,
                   demi ? decimales + 1 : decimales);
    arrondi.taille = static_cast<std::size_t>(fin - arrondi.tampon.data());
    if (demi) {
        --arrondi.taille;
        AjouterUnAuDernier(arrondi);
    }
    return Grouper(std::signbit(valeur), arrondi.Texte(), motif);
}

Montants Evaluer(double tauxMensuel, double mensualite, double nbUnites,
                 double moisParUnite) noexcept {
    const double r = tauxMensuel;
    const double n = nbUnites * moisParUnite;
    // Un taux de moins l'infini reste un taux impossible, plus bas.
    if (std::isnan(r) || r == HUGE_VAL || !std::isfinite(mensualite) || !std::isfinite(n))
        return {{}, {}, Echec::TropGrand};

    // Perdre chaque mois tout ce qu'on a prêté, ou plus, n'a pas de sens, même sans rien payer.
    if (1 + r <= 0)
        return {{}, {}, Echec::TauxImpossible};
    Montants m;
    if (n == 0 || mensualite == 0) {
        // Aucun paiement ne rembourse rien.
        return m;
    }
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
        return {{}, {}, Echec::TropGrand};
    return m;
}
