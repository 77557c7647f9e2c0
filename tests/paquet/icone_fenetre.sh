#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# icone_fenetre.sh VELQUIN TAILLE...
# Sous Xvfb, à l'échelle 1 puis 2, l'icône que la fenêtre principale donne au bureau
# (_NET_WM_ICON, lue par xprop) : exactement les tailles dessinées, et seulement les couleurs
# du dessin, qu'un agrandissement ou une réduction lissés mêleraient.
set -eu
velquin=$1
shift
attendues=$(for t in "$@"; do printf '%sx%s ' "$t" "$t"; done)
ici=$(dirname "$0")
. "$ici/../../outils/bac_a_sable.sh"
preparer_temp
echec() {
    echo "ÉCHEC : $*" >&2
    [ -s "$temp/velquin.log" ] && sed 's/^/velquin : /' "$temp/velquin.log" >&2
    exit 1
}
demarrer_xvfb "$temp" || echec "pas de serveur X"

for echelle in 1 2; do
    QT_SCALE_FACTOR=$echelle "$velquin" -platform xcb >"$temp/velquin.log" 2>&1 &
    programme=$!
    arreter_a_la_fin "$programme"
    attendre_fenetre "$programme"
    # Une suite de nombres : largeur, hauteur, puis largeur x hauteur pixels ARGB, et ainsi de suite.
    xprop -len 100000000 -notype -format _NET_WM_ICON 32c -id "$fenetre" _NET_WM_ICON >"$temp/icone"
    lu=$(sed 's/^_NET_WM_ICON = //; s/, /\n/g' "$temp/icone" | awk '
        NF == 0 { next }
        reste == 0 { if (!largeur) { largeur = $1; next } tailles = tailles largeur "x" $1 " "
                     reste = largeur * $1; largeur = 0; next }
        { reste--; if (!($1 in vues)) { vues[$1] = 1; couleurs++ } }
        END { print couleurs; print tailles }')
    couleurs=$(echo "$lu" | sed -n 1p) tailles=$(echo "$lu" | sed -n 2p)
    [ "$tailles" = "$attendues" ] ||
        echec "à l'échelle $echelle, _NET_WM_ICON a « $tailles » au lieu de « $attendues »"
    # Les sept couleurs du dessin et le transparent.
    [ "$couleurs" -le 8 ] || echec "à l'échelle $echelle, $couleurs couleurs : une taille est lissée"
    kill "$programme"
    wait "$programme" 2>/dev/null || true
done
echo "_NET_WM_ICON aux échelles 1 et 2 : ${attendues}en couleurs du dessin."
