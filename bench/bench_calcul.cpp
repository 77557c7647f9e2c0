// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/Calculateur.h"
#include "runtime/Conversions.h"

#include <benchmark/benchmark.h>
#include <string_view>

namespace {

void Frappe(benchmark::State& etat) {
    // Ce que contient Montant après chaque touche de "1 250,75".
    constexpr std::string_view saisies[] = {"1",     "1 ",     "1 2",     "1 25",
                                            "1 250", "1 250,", "1 250,7", "1 250,75"};
    std::size_t i = 0;
    for (auto _ : etat) {
        benchmark::DoNotOptimize(LireNombre(saisies[i]));
        i = (i + 1) % std::size(saisies);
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

} // namespace
