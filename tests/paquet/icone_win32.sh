#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# icone_win32.sh ICO TAILLE... : l'icône de velquin.exe écrite sans Qt. La première image est
# la 32 x 32 en 16 couleurs (4 bits) ; puis chaque taille donnée, dans l'ordre, en 32 bits, la
# 256 en PNG.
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
attendues=$(($# + 1))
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
    position=$((${13} + 256 * (${14} + 256 * (${15} + 256 * ${16}))))
    png=$(od -An -c -j"$position" -N4 "$ico" | tr -d ' ')
    if [ "$premiere" -eq 1 ]; then
        { [ "$taille" -eq 32 ] && [ "$3" -eq 16 ] && [ "$bits" -eq 4 ]; } ||
            manque "première image : $taille px, $3 couleurs, $bits bits au lieu de 32 px, 16, 4"
        premiere=0
    else
        [ "$bits" -eq 32 ] || manque "image de $taille px en $bits bits"
        vues="$vues $taille"
    fi
    # Windows range la 256 en PNG depuis Vista ; les autres restent des BMP, que tous lisent.
    if [ "$taille" -eq 256 ]; then
        [ "$png" = '211PNG' ] || manque "la 256 n'est pas un PNG"
    else
        [ "$png" = '(\0\0\0' ] || manque "l'image de $taille px n'est pas un BMP (en-tête $png)"
    fi
    shift 16
done
[ "$vues" = " $tailles" ] || manque "tailles en 32 bits :$vues au lieu de $tailles"
[ "$echec" -eq 0 ] || exit 1
echo "velquin.ico :$vues"
