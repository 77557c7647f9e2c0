#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Démarrage de Velquin face à une fenêtre Qt Widgets nue aux mêmes contrôles (bench/plancher) :
# temps réel du lancement à la fenêtre affichée, vu par un client X à l'écoute de la fenêtre
# racine, et mémoire résidente maximale (VmHWM) une fois la fenêtre peinte. Velquin est celui
# qu'on lance une fois installé : build/defaut posé par « cmake --install --strip », comme le
# paquet ; le plancher est dépouillé de même. Les lancements alternent sous un même Xvfb ; on
# affiche quartiles inférieurs, médianes et leurs rapports au plancher. Ce que coûte le
# démarrage, et ce qu'il ne faut pas y ajouter : bench/DEMARRAGE.md.
#   sh bench/demarrage.sh [TOURS]        (30 par défaut ; build/defaut doit être construit)
#   VELQUIN=CHEMIN sh bench/demarrage.sh  mesure un autre exécutable, une version antérieure
#                                         par exemple, contre le même plancher
set -eu
cd "$(dirname "$0")/.."
tours=${1:-30}
plancher=build/defaut/bench/plancher
for p in ${VELQUIN:-build/defaut/velquin} "$plancher"; do
    [ -x "$p" ] || { echo "$p manque : cmake --build --preset defaut" >&2; exit 1; }
done

. outils/bac_a_sable.sh
preparer_temp
if [ -n "${VELQUIN:-}" ]; then
    velquin=$VELQUIN
else
    cmake --install build/defaut --strip --prefix "$temp/installe" >/dev/null
    velquin=$temp/installe/bin/velquin
fi
strip -o "$temp/fenetre_nue" "$plancher"
plancher=$temp/fenetre_nue
demarrer_xvfb "$temp" || exit 1

. bench/comparer.sh
lanceur=""
ecouter_fenetres
comparer "$tours" "$velquin" "$plancher" "" " (visé : rapport au quartile inférieur <= 1,05, écart <= +3 Mo)"
