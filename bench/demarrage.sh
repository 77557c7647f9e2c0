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

. outils/bac_a_sable.sh
preparer_temp
demarrer_xvfb "$temp" || exit 1

. bench/comparer.sh
lanceur=""
ecouter_fenetres
comparer "$tours" "$velquin" "$plancher" "" " (visé : rapport <= 1,05, écart <= 5 Mo)"
