// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/Calculateur.h"
#include "calc/Exact.h"
#include "calc/Formule.h"
#include "calc/Lecture.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <string_view>

namespace {

// Ce que contient Montant après chaque touche de "1 250,75".
constexpr std::string_view Saisies[] = {"1",     "1 ",     "1 2",     "1 25",
                                        "1 250", "1 250,", "1 250,7", "1 250,75"};

void Lecture(benchmark::State& etat) {
    std::size_t i = 0;
    for (auto _ : etat) {
        benchmark::DoNotOptimize(LireNombre(Saisies[i]));
        i = (i + 1) % std::size(Saisies);
    }
}
BENCHMARK(Lecture);

// Une frappe : la lecture, et le texte gardé pour le calcul exact.
void Frappe(benchmark::State& etat) {
    Calculateur c;
    std::size_t i = 0;
    for (auto _ : etat) {
        c.ChangerMensualite(Saisies[i]);
        benchmark::DoNotOptimize(c);
        i = (i + 1) % std::size(Saisies);
    }
}
BENCHMARK(Frappe);

void Bouton(benchmark::State& etat) {
    Calculateur c;
    c.ChangerTaux("4,5");
    c.ChangerMensualite("800");
    c.ChangerDuree("15");
    for (auto _ : etat) {
        auto r = c.Calculer();
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(Bouton);

// Le calcul exact d'un prêt courant, tranché dès 192 bits.
void Exact192(benchmark::State& etat) {
    const Decimal taux = LireSaisie("4,5", Suffixe::Aucun).Nombre;
    const Decimal mensualite = LireSaisie("800", Suffixe::Aucun).Nombre;
    const Decimal duree = LireSaisie("15", Suffixe::Aucun).Nombre;
    for (auto _ : etat) {
        auto a = ArrondirExact(taux, mensualite, duree, 12);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(Exact192)->Unit(benchmark::kMicrosecond);

// Le pire : un demi exact à 1200 %, que ni les doubles ni 192 bits ne tranchent.
void BoutonDemiExact(benchmark::State& etat) {
    Calculateur c;
    c.ChangerTaux("1200");
    c.ChangerMensualite("0,001");
    c.ChangerDuree("1");
    c.ChoisirUnite("Mois");
    for (auto _ : etat) {
        auto r = c.Calculer();
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BoutonDemiExact)->Unit(benchmark::kMicrosecond);

// Un demi tapé au taux nul : le décimal exact.
void BoutonTauxNulDemi(benchmark::State& etat) {
    Calculateur c;
    c.ChangerTaux("0");
    c.ChangerMensualite("1000,0625");
    c.ChangerDuree("1");
    c.ChoisirUnite("Mois");
    for (auto _ : etat) {
        auto r = c.Calculer();
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BoutonTauxNulDemi)->Unit(benchmark::kMicrosecond);

// Un appui quand la mensualité compte `chiffres` chiffres significatifs, à 10^-chiffres sous
// un demi-millième à 12 % sur un mois : ni les doubles ni 192 bits ne tranchent.
void BoutonPresDuDemi(benchmark::State& etat) {
    const auto chiffres = static_cast<std::size_t>(etat.range(0));
    Calculateur c;
    c.ChangerTaux("12");
    c.ChangerMensualite("0,000504" + std::string(chiffres - 3, '9'));
    c.ChangerDuree("1");
    c.ChoisirUnite("Mois");
    for (auto _ : etat) {
        auto r = c.Calculer();
        benchmark::DoNotOptimize(r);
    }
    etat.SetLabel(c.Calculer().Emprunt);
}
BENCHMARK(BoutonPresDuDemi)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// Au taux nul, un demi-millième suivi de `zeros` zéros puis d'un 1 : les doubles y voient un
// demi, le calcul exact tranche sur les mille premiers chiffres.
void BoutonTauxNulPresDuDemi(benchmark::State& etat) {
    const auto zeros = static_cast<std::size_t>(etat.range(0));
    Calculateur c;
    c.ChangerTaux("0");
    c.ChangerMensualite("0,0005" + std::string(zeros, '0') + "1");
    c.ChangerDuree("1");
    c.ChoisirUnite("Mois");
    for (auto _ : etat) {
        auto r = c.Calculer();
        benchmark::DoNotOptimize(r);
    }
    etat.SetLabel(c.Calculer().Emprunt);
}
BENCHMARK(BoutonTauxNulPresDuDemi)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// Une frappe dans une mensualité de `chiffres` chiffres : sa lecture entière.
void FrappeLongue(benchmark::State& etat) {
    const auto chiffres = static_cast<std::size_t>(etat.range(0));
    const std::string texte = "0,000504" + std::string(chiffres - 3, '9');
    Calculateur c;
    for (auto _ : etat) {
        c.ChangerMensualite(texte);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(FrappeLongue)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Combien de prêts courants les doubles tranchent : taux de 0,01 à 15 % au centième,
// mensualités de 50 à 10 000 au centime, de 1 à 40 ans ou de 1 à 480 mois.
void PartDuCheminRapide(benchmark::State& etat) {
    std::mt19937_64 alea(20261223);
    std::uniform_int_distribution<int> taux(1, 1500), centimes(5000, 1000000), ans(1, 40),
        mois(1, 480);
    double tranches = 0, total = 0;
    for (auto _ : etat) {
        for (int i = 0; i < 100000; ++i) {
            const bool enMois = i % 2 == 0;
            const double t = taux(alea) / 100.0;
            const double m = centimes(alea) / 100.0;
            const double d = enMois ? mois(alea) : ans(alea);
            Arrondis a;
            tranches += ArrondirVite(t / 1200, m, d, enMois ? 1 : 12, a) ? 1 : 0;
            total += 1;
        }
    }
    etat.counters["tranches_sur_100"] = 100 * tranches / total;
}
BENCHMARK(PartDuCheminRapide)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
