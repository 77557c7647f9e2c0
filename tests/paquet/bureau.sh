#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# bureau.sh RACINE ID
# Valide l'entrée de bureau installée et vérifie que ce qu'elle nomme est installé avec elle.
set -eu
racine=$1 id=$2
entree=$racine/share/applications/$id.desktop

rapport=$(desktop-file-validate "$entree" 2>&1) || {
    echo "$rapport"
    exit 1
}
if [ -n "$rapport" ]; then
    echo "ÉCHEC : desktop-file-validate a des remarques :"
    echo "$rapport"
    exit 1
fi

cle() { sed -n "s/^$1=//p" "$entree"; }
icone=$(cle Icon) programme=$(cle Exec)
[ "$icone" = "$id" ] || {
    echo "ÉCHEC : Icon=$icone au lieu de $id"
    exit 1
}
for f in "$racine"/share/icons/hicolor/*/apps/"$icone".png "$racine/share/icons/hicolor/scalable/apps/$icone.svg"; do
    [ -f "$f" ] || {
        echo "ÉCHEC : l'icône $icone n'est pas installée ($f)"
        exit 1
    }
done
[ -x "$racine/bin/$programme" ] || {
    echo "ÉCHEC : Exec=$programme n'est pas dans $racine/bin"
    exit 1
}
echo "Entrée de bureau valide ; icône $icone et programme $programme installés."
