#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Velquin sur un vrai serveur X : démarre Xvfb, lance le programme avec la plateforme xcb,
# attend (borné) sa fenêtre « Velquin » montrée en 700 x 319, la ferme, et attend la fin
# du programme. C'est ce test qui voit un greffon de plateforme ou une bibliothèque absents.
#   fumee.sh CHEMIN_DE_VELQUIN CHEMIN_DE_FERMER_FENETRE
set -eu
velquin=$1 fermer=$2

temp=$(mktemp -d)
xvfb="" programme=""
finir() {
    [ -n "$programme" ] && kill "$programme" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$temp"
}
trap finir EXIT
echec() {
    echo "ÉCHEC : $*" >&2
    [ -s "$temp/velquin.log" ] && sed 's/^/velquin : /' "$temp/velquin.log" >&2
    exit 1
}

. "$(dirname "$0")/../../outils/xvfb.sh"
demarrer_xvfb "$temp" || echec "pas de serveur X"

"$velquin" -platform xcb >"$temp/velquin.log" 2>&1 &
programme=$!

fenetre=""
for _ in $(seq 300); do
    kill -0 "$programme" 2>/dev/null || echec "le programme s'est arrêté sans fenêtre"
    fenetre=$(xdotool search --onlyvisible --name '^Velquin$' 2>/dev/null | head -n 1) || true
    [ -n "$fenetre" ] && break
    sleep 0.1
done
[ -n "$fenetre" ] || echec "aucune fenêtre « Velquin » montrée en 30 s"

infos=$(xwininfo -id "$fenetre")
largeur=$(echo "$infos" | sed -n 's/^ *Width: //p')
hauteur=$(echo "$infos" | sed -n 's/^ *Height: //p')
[ "${largeur}x${hauteur}" = 700x319 ] || echec "zone cliente de ${largeur}x${hauteur}, pas 700x319"
echo "$infos" | grep -q 'Map State: IsViewable' || echec "fenêtre non affichée"

"$fermer" "$fenetre" || echec "impossible d'envoyer la fermeture"
for _ in $(seq 100); do
    kill -0 "$programme" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$programme" 2>/dev/null && echec "le programme tourne encore 10 s après la fermeture"
code=0
wait "$programme" || code=$?
programme=""
[ "$code" -eq 0 ] || echec "le programme finit avec le code $code"
echo "fenêtre Velquin de ${largeur}x${hauteur} montrée puis fermée"
