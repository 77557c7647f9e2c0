#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Démarrage de velquin.exe sous Wine face à une fenêtre Win32 nue aux mêmes contrôles
# (bench/plancher_win32.cpp), comme demarrage.sh le mesure sous Linux face à Qt : temps réel du
# lancement à la fenêtre affichée, vu par un client X à l'écoute de la fenêtre racine, et
# mémoire résidente maximale (VmHWM) une fois la fenêtre peinte. Un préfixe Wine à soi, son
# serveur gardé en marche, et les lancements alternés sous un même Xvfb ; on affiche les
# médianes et leur rapport au plancher. On mesure ce que l'utilisateur reçoit : velquin.exe
# installé et dépouillé (cmake --install --strip, comme l'installeur et le ZIP le font), et le
# plancher dépouillé de même ; la version de travail, symboles de débogage compris, pèse plus
# de 9 Mo que Wine projette en mémoire à chaque lancement.
#   sh bench/demarrage_win32.sh [TOURS]   (11 par défaut ; construit build/windows-bench)
set -eu
cd "$(dirname "$0")/.."
tours=${1:-11}
dossier=build/windows-bench
# Le préréglage windows, mesures comprises, dans un dossier à part : build/windows reste tel
# que les essais le veulent.
cmake --preset windows -B "$dossier" -DVELQUIN_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$dossier" >/dev/null

. outils/bac_a_sable.sh
preparer_temp
cmake --install "$dossier" --prefix "$temp/installe" --strip >/dev/null
velquin=$temp/installe/velquin.exe
plancher=$temp/plancher_win32.exe
depouiller=$(sed -n 's/^CMAKE_STRIP:[A-Z]*=//p' "$dossier/CMakeCache.txt")
"$depouiller" -o "$plancher" "$dossier/bench/plancher_win32.exe"
demarrer_xvfb "$temp" || exit 1
preparer_wine
# Le serveur reste entre deux lancements, comme sous Windows le système est déjà là.
wineserver -p

. bench/comparer.sh
lanceur=wine
ecouter_fenetres
comparer "$tours" "$velquin" "$plancher" "sous Wine, " " (visé : rapport <= 1,2)"
