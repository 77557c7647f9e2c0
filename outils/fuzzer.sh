#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fuzze le cœur de calcul pendant un temps borné (60 s par défaut) ; échoue à la moindre trouvaille.
#   outils/fuzzer.sh [secondes]
# Le corpus du dépôt est copié dans build/fuzz/execution/corpus : le dépôt reste propre, et le
# corpus copié s'enrichit d'une exécution à l'autre. Une trouvaille est écrite dans
# build/fuzz/execution/trouvailles/ ; on la garde ensuite dans tests/fuzz/regressions/ une fois
# la faute corrigée.
set -eu
cd "$(dirname "$0")/.."
secondes=${1:-60}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

dossier=build/fuzz/execution
mkdir -p "$dossier/corpus" "$dossier/trouvailles"
cp tests/fuzz/corpus/* tests/fuzz/regressions/* "$dossier/corpus/" 2>/dev/null || true

journal="$dossier/journal.txt"
echo "Fuzzing du cœur pendant $secondes s (journal : $journal)"
if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ./build/fuzz/tests/fuzz/fuzz_calculateur "$dossier/corpus" \
    -dict=tests/fuzz/velquin.dict -max_len=2048 -max_total_time="$secondes" \
    -print_final_stats=1 -artifact_prefix="$dossier/trouvailles/" >"$journal" 2>&1; then
    resultat=0
else
    resultat=$?
fi

grep -E '^#[0-9]+[[:space:]]+DONE' "$journal" || true
grep -E '^stat::number_of_executed_units' "$journal" || true
if [ "$resultat" -ne 0 ]; then
    tail -n 40 "$journal" >&2
    echo "Le fuzzer a trouvé une faute (code $resultat) : voir $dossier/trouvailles/" >&2
    exit 1
fi
