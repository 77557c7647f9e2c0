#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# icone_win32.sh ICO TAILLE... : l'icône de velquin.exe écrite sans Qt. La première image est
# la 32 x 32 en 16 couleurs (4 bits) ; chaque autre taille y est une fois, en 32 bits.
set -eu
ico=$1
shift

echec=0
manque() {
    echo "ÉCHEC : $1"
    echec=1
}

tailles="$*"

# L'en-tête ICONDIR (réservé, type 1, nombre), puis une entrée de 16 octets par image :
# largeur, hauteur (0 pour 256), couleurs, réservé, plans (2 octets), bits par pixel (2 octets).
attendues=$#
octets=$(od -An -tu1 -v -N6 "$ico" | tr -s ' \n' '  ')
# shellcheck disable=SC2086
set -- $octets
[ "$3" -eq 1 ] || manque "pas une icône (type $3)"
nombre=$(($5 + 256 * $6))
[ "$nombre" -eq "$attendues" ] || manque "$nombre images au lieu de $attendues"

entrees=$(od -An -tu1 -v -j6 -N$((16 * nombre)) "$ico" | tr -s ' \n' '  ')
premiere=1
vues=""
# shellcheck disable=SC2086
set -- $entrees
while [ $# -ge 16 ]; do
    taille=$1
    [ "$taille" -eq 0 ] && taille=256
    [ "$2" -eq "$1" ] || manque "image de ${1} x ${2} : pas carrée"
    bits=$(($7 + 256 * $8))
    if [ "$premiere" -eq 1 ]; then
        [ "$taille" -eq 32 ] && [ "$3" -eq 16 ] && [ "$bits" -eq 4 ] ||
            manque "première image : $taille px, $3 couleurs, $bits bits au lieu de 32 px, 16, 4"
        premiere=0
    else
        [ "$bits" -eq 32 ] || manque "image de $taille px en $bits bits"
    fi
    vues="$vues $taille"
    shift 16
done
for taille in $tailles; do
    n=$(echo "$vues" | tr ' ' '\n' | grep -c -x "$taille" || true)
    [ "$n" -eq 1 ] || manque "la taille $taille y est $n fois"
done
[ "$echec" -eq 0 ] || exit 1
echo "velquin.ico :$vues"
