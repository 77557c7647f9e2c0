#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Démarrage de velquin.exe sous Wine face à une fenêtre Win32 nue aux mêmes contrôles
# (bench/plancher_win32.cpp), comme demarrage.sh le mesure sous Linux face à Qt : temps réel du
# lancement à la fenêtre affichée, vu par un client X à l'écoute de la fenêtre racine, et
# mémoire résidente maximale (VmHWM) une fois la fenêtre peinte. Un préfixe Wine à soi, son
# serveur gardé en marche, et les lancements alternés sous un même Xvfb ; on affiche les
# médianes et leur rapport au plancher.
#   sh bench/demarrage_windows.sh [TOURS]   (11 par défaut ; construit build/windows-bench)
set -eu
cd "$(dirname "$0")/.."
tours=${1:-11}
dossier=build/windows-bench
# Le préréglage windows, mesures comprises, dans un dossier à part : build/windows reste tel
# que les essais le veulent.
cmake --preset windows -B "$dossier" -DVELQUIN_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$dossier" --target velquin plancher_win32 >/dev/null
velquin=$dossier/velquin.exe
plancher=$dossier/bench/plancher_win32.exe

. outils/xvfb.sh
preparer_temp
trap 'wineserver -k 2>/dev/null || true; finir_temp' EXIT
demarrer_xvfb "$temp" || exit 1
WINEPREFIX=$temp/wine WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=;mshtml="
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
# Le serveur reste entre deux lancements, comme sous Windows le système est déjà là.
mkdir -p "$WINEPREFIX"
wineserver -p
wineboot -i 2>/dev/null

mkfifo "$temp/evenements"
stdbuf -oL xev -root -event substructure >"$temp/evenements" &
arreter_a_la_fin $!
exec 4<"$temp/evenements"
sleep 1

mesurer() { # programme fichier : un lancement, ajoute « microsecondes kilooctets »
    debut=$(date +%s%N)
    wine "$1" >/dev/null 2>&1 &
    pid=$!
    while read -r ligne <&4; do
        case $ligne in MapNotify*) break ;; esac
    done
    fin=$(date +%s%N)
    sleep 0.5
    pic=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    # Que la fenêtre du lancement suivant ne croise pas celle-ci.
    while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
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
    printf "sous Wine, médianes sur %d lancements chacun\n", n
    printf "%-10s %12s %14s\n", "", "démarrage", "mémoire max"
    printf "%-10s %9.1f ms %11.1f Mo\n", "velquin", tv / 1000, mv / 1024
    printf "%-10s %9.1f ms %11.1f Mo\n", "plancher", tp / 1000, mp / 1024
    printf "rapport du temps %.3f ; écart de mémoire %+.1f Mo\n", tv / tp, (mv - mp) / 1024
}'
