#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# icones.sh SOURCES RACINE ID TAILLE...
# Chaque dessin de resources/ est bien ce que dessiner_icone.py trace à sa taille, et chaque
# icône hicolor installée est, pixel pour pixel, le dessin de sa taille (jamais un autre
# agrandi ou réduit). Une TAILLE « 64@2 » est le répertoire 64x64@2, où va le dessin de 128.
set -eu
sources=$1 racine=$2 id=$3
shift 3
temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT

echec=0
manque() {
    echo "ÉCHEC : $1"
    echec=1
}
# Les pixels, le transparent posé sur du magenta : deux images égales ont les mêmes octets.
pixels() { convert "$1" -background magenta -flatten -depth 8 rgb:- | md5sum; }

for demande in "$@"; do
    case $demande in
    *@2)
        base=${demande%@2}
        taille=$((base * 2))
        repertoire=${base}x$base@2
        ;;
    *)
        taille=$demande
        repertoire=${taille}x$taille
        ;;
    esac
    dessin=$sources/resources/icones/velquin-$taille.xpm
    [ "$taille" -eq 32 ] && dessin=$sources/resources/velquin.xpm
    python3 "$sources/resources/dessiner_icone.py" "$taille" >"$temp/trace.xpm"
    cmp -s "$temp/trace.xpm" "$dessin" ||
        manque "$dessin n'est pas ce que dessiner_icone.py $taille trace : à redessiner"
    png=$racine/share/icons/hicolor/$repertoire/apps/$id.png
    if [ ! -f "$png" ]; then
        manque "pas d'icône $png"
        continue
    fi
    mesure=$(identify -format '%wx%h' "$png")
    [ "$mesure" = "${taille}x$taille" ] || manque "$png mesure $mesure"
    [ "$(pixels "$png")" = "$(pixels "$dessin")" ] || manque "$png n'est pas le dessin de $taille"
done
[ "$echec" -eq 0 ] || exit 1
echo "Icônes $* : chacune le dessin de sa taille, tracé par dessiner_icone.py."
