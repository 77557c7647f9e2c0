// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Les montants non arrondis face à une référence à 113 bits, calculée depuis les mêmes doubles.
#include "calc/Calculateur.h"
#include "calc/Formule.h"

#include <algorithm>
#include <array>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <doctest/doctest.h>
#include <random>
#include <string>

namespace {

using Quad = boost::multiprecision::cpp_bin_float_quad;

std::string Ecrire(double x) {
    char tampon[64];
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, x).ptr;
    return {tampon, fin};
}

// |calcule - reference| en unités du dernier chiffre binaire du double le plus proche d'echelle.
double EnUlps(double calcule, const Quad& reference, const Quad& echelle) {
    const double proche = std::fabs(static_cast<double>(echelle));
    const double ulp = std::nextafter(proche, INFINITY) - proche;
    return static_cast<double>(abs(Quad(calcule) - reference) / ulp);
}

struct Tirage {
    std::mt19937_64 alea{20261222};

    double LogUniforme(double bas, double haut) {
        return std::exp(
            std::uniform_real_distribution<double>(std::log(bas), std::log(haut))(alea));
    }
    double Uniforme(double bas, double haut) {
        return std::uniform_real_distribution<double>(bas, haut)(alea);
    }
    bool UneFoisSur(int n) { return std::uniform_int_distribution<int>(1, n)(alea) == 1; }
};

struct Plage {
    std::string_view nom;
    double tauxMin, tauxMax, dureeMax;
};

} // namespace

TEST_CASE("à quatre ulps près") {
    constexpr std::array plages{
        Plage{"taux minuscules", 1e-9, 1e-3, 12000.0},
        Plage{"taux courants", 0.1, 20.0, 600.0},
        Plage{"taux de tout ordre", 1e-9, 1000.0, 12000.0},
        Plage{"milliers de mensualités", 1e-3, 30.0, 12000.0},
        Plage{"taux nul", 0.0, 0.0, 12000.0},
    };
    for (const Plage& plage : plages) {
        // clang 14 ne capture pas une liaison structurée dans le lambda de CAPTURE.
        CAPTURE(plage.nom);
        const auto& [nom, tauxMin, tauxMax, dureeMax] = plage;
        Tirage t;
        int compares = 0;
        for (int i = 0; i < 2000; ++i) {
            double taux = tauxMax == 0 ? 0.0 : t.LogUniforme(tauxMin, tauxMax);
            if (t.UneFoisSur(3))
                taux = -taux;
            const bool enMois = t.UneFoisSur(2);
            double duree = t.Uniforme(0, enMois ? dureeMax : dureeMax / 12);
            if (t.UneFoisSur(2))
                duree = std::round(duree);
            if (t.UneFoisSur(5))
                duree = -duree;
            double mensualite = t.LogUniforme(0.01, 1e9);
            if (t.UneFoisSur(10))
                mensualite = -mensualite;

            // Par les textes, comme à la frappe : la référence part des doubles gardés.
            Calculateur c;
            c.ChangerTaux(Ecrire(taux));
            c.ChangerMensualite(Ecrire(mensualite));
            c.ChangerDuree(Ecrire(duree));
            c.ChoisirUnite(enMois ? "Mois" : "Année");
            CHECK(c.TauxAnnuel() == taux);
            CHECK(c.NbUnites() == duree);

            const Quad r = c.TauxMensuel();
            const Quad m = c.Mensualite();
            const Quad n = c.NbUnites() * c.MoisParUnite();
            const Quad capital = r == 0 ? Quad(m * n) : Quad(m * -expm1(-n * log1p(r)) / r);
            const Quad total = m * n;
            const Quad cout = total - capital;

            const Montants calcule =
                Evaluer(c.TauxMensuel(), c.Mensualite(), c.NbUnites(), c.MoisParUnite());
            const std::string cas = "taux " + Ecrire(taux) + " mensualité " + Ecrire(mensualite) +
                                    " durée " + Ecrire(duree) + (enMois ? " mois" : " ans");
            CAPTURE(cas);
            if (abs(capital) > DBL_MAX || abs(total) > DBL_MAX || abs(cout) > DBL_MAX) {
                CHECK(calcule.Raison == Echec::TropGrand);
                continue;
            }
            REQUIRE(calcule.Raison == Echec::Aucun);
            ++compares;
            CHECK(EnUlps(calcule.Capital, capital, capital) <= 4);
            CHECK(EnUlps(calcule.CoutInterets, cout, std::max(abs(capital), abs(total))) <= 4);
        }
        // Les plages sont tirées pour que la plupart des cas aient un montant fini à comparer.
        CHECK(compares > 1000);
    }
}
