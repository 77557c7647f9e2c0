#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Refait docs/velquin.png : Velquin sous un serveur X virtuel, la première ligne d'exemple
# tapée (5, 1000, 20, Année) puis le bouton pressé ; seule la fenêtre est gardée.
# Puis docs/apropos.png : la fenêtre qu'ouvre le bouton « A Propos ».
set -eu
cd "$(dirname "$0")/.."
sh outils/dependances.sh --tests
cmake --preset defaut >/dev/null
cmake --build --preset defaut --target velquin >/dev/null

temp=$(mktemp -d)
xvfb="" programme=""
finir() {
    [ -n "$programme" ] && kill "$programme" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$temp"
}
trap finir EXIT

. outils/xvfb.sh
demarrer_xvfb "$temp" || exit 1

./build/defaut/velquin -platform xcb &
programme=$!
fenetre=$(timeout 20 xdotool search --sync --onlyvisible --name '^Velquin$' | head -n 1)
[ -n "$fenetre" ] || { echo "la fenêtre Velquin n'apparaît pas" >&2; exit 1; }
xdotool windowfocus --sync "$fenetre"

# Centres des zones en pixels, d'après la disposition de Form1 (15 twips le pixel).
taper() { # x y texte
    xdotool mousemove --window "$fenetre" "$1" "$2" click 1
    xdotool type --delay 20 "$3"
}
taper 272 109 5
taper 316 149 1000
taper 276 181 20
xdotool mousemove --window "$fenetre" 340 220 click 1
xdotool mousemove --window "$fenetre" 690 10
sleep 0.5

import -window "$fenetre" docs/velquin.png
echo "docs/velquin.png : $(identify -format '%wx%h' docs/velquin.png)"

xdotool mousemove --window "$fenetre" 604 280 click 1
apropos=$(timeout 20 xdotool search --sync --onlyvisible --name '^A Propos de Velquin$' | head -n 1)
[ -n "$apropos" ] || { echo "la fenêtre A Propos n'apparaît pas" >&2; exit 1; }
xdotool mousemove --window "$apropos" 10 390
sleep 0.5
import -window "$apropos" docs/apropos.png
echo "docs/apropos.png : $(identify -format '%wx%h' docs/apropos.png)"
