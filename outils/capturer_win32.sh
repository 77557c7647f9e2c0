#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Refait docs/velquin-windows.png : velquin.exe sous Wine, sur un serveur X virtuel, la première
# ligne d'exemple tapée (5, 1000, 20, Année) puis le bouton pressé ; seule la zone cliente est
# gardée (sans gestionnaire de fenêtres, Wine ne dessine pas de cadre). Le préfixe Wine est
# neuf et jeté à la fin.
set -eu
cd "$(dirname "$0")/.."
cmake --preset windows >/dev/null
cmake --build --preset windows --target velquin >/dev/null

. outils/bac_a_sable.sh
preparer_temp
demarrer_xvfb "$temp" || exit 1
preparer_wine

wine build/windows/velquin.exe &
programme=$!
arreter_a_la_fin "$programme"
fenetre=$(timeout 60 xdotool search --sync --all --onlyvisible --name '^Velquin$' | head -n 1)
[ -n "$fenetre" ] || { echo "la fenêtre Velquin n'apparaît pas" >&2; exit 1; }
sleep 1

taper_premier_exemple
import -window "$fenetre" docs/velquin-windows.png
echo "docs/velquin-windows.png : $(identify -format '%wx%h' docs/velquin-windows.png)"
