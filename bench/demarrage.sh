#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Démarrage de Velquin face à une fenêtre Qt Widgets nue aux mêmes contrôles (bench/plancher) :
# temps réel du lancement à la fenêtre affichée, vu par un client X à l'écoute de la fenêtre
# racine, et mémoire résidente maximale (VmHWM) une fois la fenêtre peinte. Les lancements
# alternent sous un même Xvfb ; on affiche les médianes et leur rapport au plancher.
#   sh bench/demarrage.sh [TOURS]        (11 par défaut ; build/defaut doit être construit)
#   VELQUIN=CHEMIN sh bench/demarrage.sh  mesure un autre exécutable, une version antérieure
#                                         par exemple, contre le même plancher
set -eu
cd "$(dirname "$0")/.."
tours=${1:-11}
velquin=${VELQUIN:-build/defaut/velquin}
plancher=build/defaut/bench/plancher
for p in "$velquin" "$plancher"; do
    [ -x "$p" ] || { echo "$p manque : cmake --build --preset defaut" >&2; exit 1; }
done

. outils/xvfb.sh
preparer_temp
demarrer_xvfb "$temp" || exit 1

mkfifo "$temp/evenements"
stdbuf -oL xev -root -event substructure >"$temp/evenements" &
arreter_a_la_fin $!
exec 4<"$temp/evenements"
# xev n'écrit rien avant le premier événement : lui laisser le temps de se mettre à l'écoute.
sleep 1

mesurer() { # programme fichier : un lancement, ajoute « microsecondes kilooctets »
    debut=$(date +%s%N)
    "$1" >/dev/null 2>&1 &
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
    printf "rapport du temps %.3f (visé <= 1,05) ; écart de mémoire %+.1f Mo (visé <= 5)\n",
        tv / tp, (mv - mp) / 1024
}'
