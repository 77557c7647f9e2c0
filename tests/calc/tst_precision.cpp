// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Les montants non arrondis face à une référence à 113 bits, calculée depuis les mêmes doubles.
#include "calc/Calculateur.h"
#include "calc/Formule.h"

#include <QTest>
#include <algorithm>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cfloat>
#include <charconv>
#include <cmath>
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

} // namespace

class TestPrecision : public QObject {
    Q_OBJECT
private slots:
    void aQuatreUlpsPres_data();
    void aQuatreUlpsPres();
};

void TestPrecision::aQuatreUlpsPres_data() {
    QTest::addColumn<double>("tauxMin");
    QTest::addColumn<double>("tauxMax");
    QTest::addColumn<double>("dureeMax");

    QTest::newRow("taux minuscules") << 1e-9 << 1e-3 << 12000.0;
    QTest::newRow("taux courants") << 0.1 << 20.0 << 600.0;
    QTest::newRow("taux de tout ordre") << 1e-9 << 1000.0 << 12000.0;
    QTest::newRow("milliers de mensualités") << 1e-3 << 30.0 << 12000.0;
    QTest::newRow("taux nul") << 0.0 << 0.0 << 12000.0;
}

void TestPrecision::aQuatreUlpsPres() {
    QFETCH(double, tauxMin);
    QFETCH(double, tauxMax);
    QFETCH(double, dureeMax);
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
        QCOMPARE(c.TauxAnnuel(), taux);
        QCOMPARE(c.NbUnites(), duree);

        const Quad r = c.TauxMensuel();
        const Quad m = c.Mensualite();
        const Quad n = c.NbUnites() * c.MoisParUnite();
        const Quad capital = r == 0 ? Quad(m * n) : Quad(m * -expm1(-n * log1p(r)) / r);
        const Quad total = m * n;
        const Quad cout = total - capital;

        const Montants calcule =
            Evaluer(c.TauxMensuel(), c.Mensualite(), c.NbUnites(), c.MoisParUnite());
        const QByteArray cas = QByteArray("taux ") + Ecrire(taux).c_str() + " mensualité " +
                               Ecrire(mensualite).c_str() + " durée " + Ecrire(duree).c_str() +
                               (enMois ? " mois" : " ans");
        if (abs(capital) > DBL_MAX || abs(total) > DBL_MAX || abs(cout) > DBL_MAX) {
            QVERIFY2(calcule.Raison == Echec::TropGrand, cas);
            continue;
        }
        QVERIFY2(calcule.Raison == Echec::Aucun, cas);
        ++compares;
        QVERIFY2(EnUlps(calcule.Capital, capital, capital) <= 4, cas);
        QVERIFY2(EnUlps(calcule.CoutInterets, cout, std::max(abs(capital), abs(total))) <= 4, cas);
    }
    // Les plages sont tirées pour que la plupart des cas aient un montant fini à comparer.
    QVERIFY(compares > 1000);
}

QTEST_APPLESS_MAIN(TestPrecision)
#include "tst_precision.moc"
