#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Refait docs/velquin.png : Velquin sous un serveur X virtuel, la première ligne d'exemple
# tapée (5, 1000, 20, Année) puis le bouton pressé ; seule la fenêtre est gardée.
# Puis docs/apropos.png : la fenêtre qu'ouvre le bouton « A Propos » ; enfin
# docs/velquin-sombre.png et docs/apropos-sombre.png : les mêmes sous un thème sombre.
set -eu
cd "$(dirname "$0")/.."
sh outils/dependances.sh --tests
cmake --preset defaut >/dev/null
cmake --build --preset defaut --target velquin >/dev/null

. outils/bac_a_sable.sh
preparer_temp
demarrer_xvfb "$temp" || exit 1

# lancer [VARIABLE=valeur…] : Velquin sur l'écran virtuel ; sa fenêtre dans $fenetre.
lancer() {
    env "$@" ./build/defaut/velquin &
    programme=$!
    arreter_a_la_fin "$programme"
    fenetre=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$programme" --name '^Velquin$' | head -n 1)
    [ -n "$fenetre" ] || { echo "la fenêtre Velquin n'apparaît pas" >&2; exit 1; }
    xdotool windowfocus --sync "$fenetre"
}

premier_exemple() { # fichier
    taper_premier_exemple
    import -window "$fenetre" "$1"
    echo "$1 : $(identify -format '%wx%h' "$1")"
}

lancer
premier_exemple docs/velquin.png

# apropos FICHIER : le bouton « A Propos » pressé, la fenêtre qu'il ouvre gardée.
apropos() {
    xdotool mousemove --window "$fenetre" 604 280 click 1
    apropos=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$programme" --name '^A Propos de Velquin$' | head -n 1)
    [ -n "$apropos" ] || { echo "la fenêtre A Propos n'apparaît pas" >&2; exit 1; }
    xdotool mousemove --window "$apropos" 10 390
    sleep 0.5
    import -window "$apropos" "$1"
    echo "$1 : $(identify -format '%wx%h' "$1")"
    kill "$programme"
}
apropos docs/apropos.png

# Le thème sombre, comme un bureau GNOME ou Xfce sombre le donne : le thème de plateforme
# GTK 3 de Qt (paquet qt6-gtk-platformtheme) prend la palette du thème GTK Adwaita sombre.
lancer QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
premier_exemple docs/velquin-sombre.png
apropos docs/apropos-sombre.png
