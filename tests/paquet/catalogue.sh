#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# catalogue.sh RACINE ID DOSSIER
# Le catalogue qu'une logithèque tire de l'arbre installé (appstreamcli compose) : toute
# l'interface est en français (percentage="100"), et chaque icône qu'il met en cache, dont la
# 48 x 48, est l'icône hicolor de cette taille, non une autre interpolée.
set -eu
racine=$1 id=$2 dossier=$3

if ! appstreamcli compose --help >/dev/null 2>&1; then
    echo "appstreamcli compose absent (paquet Debian appstream-compose) : test sauté."
    exit 77
fi
rm -rf "$dossier"
appstreamcli compose --no-net --no-color --prefix=/ --origin velquin --result-root="$dossier" \
    --hints-dir="$dossier/remarques" "$racine" >"$dossier.journal" 2>&1 || {
    cat "$dossier.journal"
    exit 1
}

echec=0
manque() {
    echo "ÉCHEC : $1"
    echec=1
}
catalogue=$dossier/share/swcatalog/xml/velquin.xml.gz
zcat "$catalogue" >"$dossier/catalogue.xml" || {
    cat "$dossier.journal"
    exit 1
}
grep -q '<lang percentage="100">fr</lang>' "$dossier/catalogue.xml" ||
    manque "français à moins de 100 % : $(grep '<lang' "$dossier/catalogue.xml")"
grep -q '<icon type="cached" width="48" height="48">' "$dossier/catalogue.xml" ||
    manque "pas d'icône 48 x 48 dans le catalogue"

pixels() { convert "$1" -background magenta -flatten -depth 8 rgb:- | md5sum; }
for cache in "$dossier"/share/swcatalog/icons/velquin/*/"$id".png; do
    taille=$(basename "$(dirname "$cache")")
    source=$racine/share/icons/hicolor/$taille/apps/$id.png
    [ -f "$source" ] || {
        manque "icône $taille du catalogue sans icône hicolor de cette taille"
        continue
    }
    [ "$(pixels "$cache")" = "$(pixels "$source")" ] ||
        manque "l'icône $taille du catalogue n'est pas l'icône hicolor : interpolée"
done
[ "$echec" -eq 0 ] || exit 1
echo "Catalogue : français à 100 %, icônes du cache identiques aux icônes hicolor."
