#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up of Velquin against a bare Qt Widgets window of the same controls (bench/plancher):
# wall time from launch to the window mapped, seen by an X client listening on the root
# window, and peak resident memory (VmHWM) once the window is painted. Runs alternate under
# one Xvfb; medians are printed with the ratios to the floor.
#   sh bench/demarrage.sh [TOURS]        (11 by default; build/defaut must be built)
set -eu
cd "$(dirname "$0")/.."
tours=${1:-11}
velquin=build/defaut/velquin
plancher=build/defaut/bench/plancher
for p in "$velquin" "$plancher"; do
    [ -x "$p" ] || { echo "$p manque : cmake --build --preset defaut" >&2; exit 1; }
done

temp=$(mktemp -d)
xvfb="" xev=""
finir() {
    [ -n "$xev" ] && kill "$xev" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$temp"
}
trap finir EXIT

. outils/xvfb.sh
demarrer_xvfb "$temp" || exit 1

mkfifo "$temp/evenements"
stdbuf -oL xev -root -event substructure >"$temp/evenements" &
xev=$!
exec 4<"$temp/evenements"
# xev prints nothing until an event comes: leave it time to start listening.
sleep 1

mesurer() { # programme fichier : one launch, appends "microseconds kilobytes"
    debut=$(date +%s%N)
    "$1" -platform xcb >/dev/null 2>&1 &
    pid=$!
    while read -r ligne <&4; do
        case $ligne in MapNotify*) break ;; esac
    done
    fin=$(date +%s%N)
    sleep 0.5
    pic=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((fin - debut) / 1000)) $pic" >>"$2"
}

mesurer "$velquin" "$temp/echauffement"
mesurer "$plancher" "$temp/echauffement"
for i in $(seq "$tours"); do
    if [ $((i % 2)) -eq 1 ]; then
        mesurer "$velquin" "$temp/velquin"
        mesurer "$plancher" "$temp/plancher"
    else
        mesurer "$plancher" "$temp/plancher"
        mesurer "$velquin" "$temp/velquin"
    fi
done

mediane() { # fichier colonne
    sort -n -k "$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END {
        if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
tv=$(mediane "$temp/velquin" 1) tp=$(mediane "$temp/plancher" 1)
mv=$(mediane "$temp/velquin" 2) mp=$(mediane "$temp/plancher" 2)
awk -v n="$tours" -v tv="$tv" -v tp="$tp" -v mv="$mv" -v mp="$mp" 'BEGIN {
    printf "médianes sur %d lancements chacun\n", n
    printf "%-10s %12s %14s\n", "", "démarrage", "mémoire max"
    printf "%-10s %9.1f ms %11.1f Mo\n", "velquin", tv / 1000, mv / 1024
    printf "%-10s %9.1f ms %11.1f Mo\n", "plancher", tp / 1000, mp / 1024
    printf "rapport du temps %.3f (visé <= 1,15) ; écart de mémoire %+.1f Mo (visé <= 5)\n",
        tv / tp, (mv - mp) / 1024
}'
