#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# copyright.sh SCRIPT LICENCES DOSSIER
# Le générateur du fichier copyright sur un petit arbre : deux licences dans les en-têtes,
# un fichier sans en-tête déclaré dans .reuse/dep5, des constructions à ignorer.
set -eu
script=$1 licences=$2 dossier=$3
export LC_ALL=C

rm -rf "$dossier"
arbre=$dossier/arbre
mkdir -p "$arbre/LICENSES" "$arbre/.reuse" "$arbre/src" "$arbre/build/x" "$arbre/hors" \
    "$arbre/obj-x86_64-linux-gnu/paquet"
cp "$licences/GPL-3.0-or-later.txt" "$licences/CC0-1.0.txt" "$arbre/LICENSES/"
# Les étiquettes SPDX assemblées ici, pour que reuse ne les prenne pas pour celles de ce script.
auteur=SPDX-FileCopyrightText licence=SPDX-License-Identifier
entete() { printf '%s%s: %s\n%s\n%s%s: %s\n' "$1" "$auteur" "$2" "$1" "$1" "$licence" "$3"; }
entete '// ' '2026 Équipe A' GPL-3.0-or-later >"$arbre/src/a.cpp"
entete '// ' '2026 Équipe A' GPL-3.0-or-later >"$arbre/src/b.cpp"
{ echo '<!--'; entete '' '2025 Équipe B' CC0-1.0; echo '-->'; echo '<a/>'; } >"$arbre/src/c.xml"
printf 'sans en-tête\n' >"$arbre/src/d.png"
# Une licence que rien d'autre n'emploie : si ces dossiers n'étaient pas ignorés, elle
# manquerait dans LICENSES/ et le générateur s'arrêterait.
entete '# ' '2020 Autre' MIT >"$arbre/build/x/y.cmake"
entete '# ' '2020 Autre' MIT >"$arbre/hors/z.cmake"
# Une autre construction, reconnue à son CMakeCache.txt : celle de dh, par exemple.
: >"$arbre/obj-x86_64-linux-gnu/CMakeCache.txt"
entete '# ' '2020 Autre' MIT >"$arbre/obj-x86_64-linux-gnu/paquet/w.cmake"
cat >"$arbre/.reuse/dep5" <<'FIN'
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Essai

Files: src/*.png
Copyright: 2024 Équipe C
License: CC0-1.0
FIN

cmake -DSOURCE="$arbre" -DBINAIRE="$arbre/hors" -DSORTIE="$dossier/copyright" \
    -DCONTACT="Essai <essai@exemple.fr>" -DSITE=https://exemple.fr -P "$script"

echec=0
manque() {
    echo "ÉCHEC : $1"
    echec=1
}
# Chaque paragraphe sur une ligne, ses champs séparés par « | ».
paragraphes=$(awk 'BEGIN { RS = ""; FS = "\n" } { ligne = $1; for (i = 2; i <= NF && $i !~ /^ /; i++) ligne = ligne "|" $i; print ligne }' "$dossier/copyright")
attendus="Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/|Upstream-Name: Essai|Upstream-Contact: Essai <essai@exemple.fr>|Source: https://exemple.fr
Files: *|Copyright: 2026 Équipe A|License: GPL-3.0-or-later
Files: src/c.xml|Copyright: 2025 Équipe B|License: CC0-1.0
Files: src/*.png|Copyright: 2024 Équipe C|License: CC0-1.0
License: CC0-1.0
License: GPL-3.0-or-later"
if [ "$paragraphes" != "$attendus" ]; then
    manque "paragraphes inattendus (- attendu, + obtenu) :"
    printf '%s\n' "$attendus" >"$dossier/attendus"
    printf '%s\n' "$paragraphes" >"$dossier/obtenus"
    diff -u "$dossier/attendus" "$dossier/obtenus" || true
fi
# Le texte de CC0 en entier, l'avis de la GPL, et les renvois aux textes de Debian.
grep -q '^ CC0 1.0 Universal$' "$dossier/copyright" || manque "texte de CC0 absent"
grep -q '^ This program is free software: you can redistribute it and/or modify$' "$dossier/copyright" ||
    manque "avis de la GPL absent"
grep -q 'TERMS AND CONDITIONS' "$dossier/copyright" && manque "le texte entier de la GPL est recopié"
grep -q '"/usr/share/common-licenses/GPL-3"' "$dossier/copyright" || manque "pas de renvoi à GPL-3"
grep -q -v -e '^[A-Z][A-Za-z-]*: ' -e '^ ' -e '^$' "$dossier/copyright" &&
    manque "ligne hors du format DEP-5 : $(grep -v -e '^[A-Z][A-Za-z-]*: ' -e '^ ' -e '^$' "$dossier/copyright" | head -n 1)"

[ "$echec" -eq 0 ] || exit 1
echo "Fichier copyright tiré des en-têtes, de .reuse/dep5 et de LICENSES/."
