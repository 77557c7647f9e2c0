#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Le démarrage compté en instructions, que la charge de la machine ne change pas : Velquin tel
# qu'installé et le plancher, chacun sous callgrind jusqu'à sa fenêtre montrée et peinte sous
# Xvfb ; puis les fonctions les plus coûteuses de Velquin. Complète bench/demarrage.sh.
#   sh bench/instructions.sh             (build/defaut doit être construit ; valgrind)
set -eu
cd "$(dirname "$0")/.."
plancher=build/defaut/bench/plancher
for p in build/defaut/velquin "$plancher"; do
    [ -x "$p" ] || { echo "$p manque : cmake --build --preset defaut" >&2; exit 1; }
done
command -v valgrind >/dev/null || { echo "valgrind manque" >&2; exit 1; }

. outils/bac_a_sable.sh
preparer_temp
# Installé mais non dépouillé : callgrind nomme alors nos fonctions.
cmake --install build/defaut --prefix "$temp/installe" >/dev/null
demarrer_xvfb "$temp" || exit 1

compter() { # programme titre sortie
    valgrind --tool=callgrind --callgrind-out-file="$3" "$1" -platform xcb >/dev/null 2>&1 &
    programme=$!
    arreter_a_la_fin "$programme"
    for _ in $(seq 300); do
        xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1 && break
        sleep 0.1
    done
    # Le temps de la première peinture, bien plus lente sous callgrind.
    sleep 2
    kill "$programme"
    wait "$programme" 2>/dev/null || true
    callgrind_annotate "$3" 2>/dev/null | sed -n 's/^ *\([0-9,]*\) .*PROGRAM TOTALS.*/\1/p' | tr -d ,
}

v=$(compter "$temp/installe/bin/velquin" Velquin "$temp/velquin.out")
p=$(compter "$plancher" Plancher "$temp/plancher.out")
{ [ -n "$v" ] && [ -n "$p" ]; } || echec "callgrind n'a rien compté"
awk -v v="$v" -v p="$p" 'BEGIN {
    printf "velquin  %7.1f millions d\047instructions\nplancher %7.1f millions\nrapport  %.3f\n",
        v / 1e6, p / 1e6, v / p }'
echo "Les fonctions de Velquin qui coûtent le plus (coût inclusif) :"
callgrind_annotate --inclusive=yes "$temp/velquin.out" 2>/dev/null |
    grep -E '/(qt|forms|calc|runtime)/[^ ]*\.cpp:' | grep -v ':main ' | head -n 8
