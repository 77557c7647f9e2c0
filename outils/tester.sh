#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installe ce qui manque, construit et lance tous les tests : build normal, puis sanitiseurs,
# puis l'édition Windows sous Wine, la page web sous node et chromium, puis une minute de
# fuzzing du cœur et l'analyse statique. Chaque étape tourne même si une autre a échoué, pour
# qu'un seul passage montre tout ce qui ne va pas ; le bilan dit une ligne par étape.
set -u
cd "$(dirname "$0")/.." || exit 1
# Les scripts Python des essais n'écrivent pas leur cache dans l'arbre.
PYTHONDONTWRITEBYTECODE=1
export PYTHONDONTWRITEBYTECODE

sh outils/dependances.sh --tests || exit 1

bilan=""
echecs=0
etapes=0
debut_total=$(date +%s)
etape() { # nom commande...
    nom=$1
    shift
    etapes=$((etapes + 1))
    echo "=== $nom"
    debut=$(date +%s)
    if "$@"; then
        verdict="réussie"
    else
        verdict="ÉCHOUÉE (code $?)"
        echecs=$((echecs + 1))
    fi
    bilan="$bilan$(printf '%-10s %s en %s s' "$nom" "$verdict" $(($(date +%s) - debut)))
"
}

etape essais cmake --workflow --preset essais
etape asan cmake --workflow --preset asan
etape windows sh outils/tester_win32.sh
etape web sh outils/tester_web.sh
etape fuzz sh outils/fuzzer.sh 60
etape analyse sh outils/analyser.sh

echo "=== Bilan"
printf '%s' "$bilan"
printf 'Total : %s étapes, %s échouée(s), en %s s\n' "$etapes" "$echecs" $(($(date +%s) - debut_total))
[ "$echecs" -eq 0 ]
