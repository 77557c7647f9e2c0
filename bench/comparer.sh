# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# $temp et $lanceur sont ceux du script qui lit ce fichier.
# shellcheck shell=sh disable=SC2154
# Ce que demarrage.sh et demarrage_win32.sh partagent, à lire par « . » après
# demarrer_xvfb : un client X à l'écoute de la fenêtre racine, un lancement mesuré, les
# lancements alternés et leurs médianes. $lanceur précède chaque programme (« wine », ou rien).

ecouter_fenetres() {
    mkfifo "$temp/evenements"
    stdbuf -oL xev -root -event substructure >"$temp/evenements" &
    arreter_a_la_fin $!
    exec 4<"$temp/evenements"
    # xev n'écrit rien avant le premier événement : lui laisser le temps de se mettre à l'écoute.
    sleep 1
}

mesurer() { # programme fichier : un lancement, ajoute « microsecondes kilooctets »
    debut=$(date +%s%N)
    # shellcheck disable=SC2086
    $lanceur "$1" >/dev/null 2>&1 &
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

# quantile fichier colonne q : le quantile q (0,5 la médiane, 0,25 le quartile inférieur),
# interpolé entre les deux valeurs qui l'encadrent.
quantile() {
    sort -n -k "$2" "$1" | awk -v c="$2" -v q="$3" '{ v[NR] = $c } END {
        r = 1 + (NR - 1) * q; i = int(r); print v[i] + (r - i) * (v[i + 1] - v[i]) }'
}
mediane() { quantile "$1" "$2" 0.5; }

# comparer TOURS VELQUIN PLANCHER TITRE VISÉE : un lancement de chaque pour chauffer, puis TOURS
# de chaque en alternant lequel passe d'abord ; médianes, quartiles inférieurs du temps (moins
# sensibles à une machine occupée, qui ne fait que ralentir) et leurs rapports.
comparer() {
    mesurer "$2" "$temp/echauffement"
    mesurer "$3" "$temp/echauffement"
    for i in $(seq "$1"); do
        if [ $((i % 2)) -eq 1 ]; then
            mesurer "$2" "$temp/velquin"
            mesurer "$3" "$temp/plancher"
        else
            mesurer "$3" "$temp/plancher"
            mesurer "$2" "$temp/velquin"
        fi
    done
    tv=$(mediane "$temp/velquin" 1) tp=$(mediane "$temp/plancher" 1)
    qv=$(quantile "$temp/velquin" 1 0.25) qp=$(quantile "$temp/plancher" 1 0.25)
    mv=$(mediane "$temp/velquin" 2) mp=$(mediane "$temp/plancher" 2)
    awk -v n="$1" -v titre="$4" -v visee="$5" -v tv="$tv" -v tp="$tp" -v qv="$qv" -v qp="$qp" \
        -v mv="$mv" -v mp="$mp" 'BEGIN {
        printf "%s%d lancements de chacun, alternés\n", titre, n
        printf "%-10s %17s %17s %14s\n", "", "démarrage médian", "quartile inf.", "mémoire max"
        printf "%-10s %14.1f ms %14.1f ms %11.1f Mo\n", "velquin", tv / 1000, qv / 1000, mv / 1024
        printf "%-10s %14.1f ms %14.1f ms %11.1f Mo\n", "plancher", tp / 1000, qp / 1000, mp / 1024
        printf "rapport du temps %.3f au quartile inférieur, %.3f en médiane ; écart de mémoire %+.1f Mo%s\n",
            qv / qp, tv / tp, (mv - mp) / 1024, visee
    }'
}
