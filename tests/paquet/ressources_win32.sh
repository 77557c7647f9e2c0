#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# ressources_win32.sh SCRIPT_RC ICO DOSSIER "TAILLE..."
# Compile le script de ressources Windows avec le windres de MinGW, et relit l'icône et la
# fiche de version dans la ressource compilée.
set -eu
rc=$1 ico=$2 dossier=$3 tailles=$4
windres=x86_64-w64-mingw32-windres

if ! command -v "$windres" >/dev/null 2>&1; then
    echo "$windres absent (paquet Debian binutils-mingw-w64-x86-64) : test sauté."
    exit 77
fi

rm -rf "$dossier"
mkdir -p "$dossier"
res=$dossier/velquin.res
# Sans le gcc de MinGW, windres n'a pas de préprocesseur : celui de la machine fait l'affaire.
"$windres" --preprocessor=cpp --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED \
    -O res -i "$rc" -o "$res"
"$windres" -i "$res" -O rc >"$dossier/relu.rc"

echec=0
manque() {
    printf "ÉCHEC : %s\n" "$1"
    echec=1
}

# La table de chaînes telle qu'enregistrée : UTF-16LE, chaque clé suivie de sa valeur.
iconv -f UTF-16LE -t UTF-8 -c "$res" | tr '\0' '\n' | grep -a -v '^$' >"$dossier/chaines.txt" || true
valeur() {
    awk -v cle="$1" 'suivante { print; exit } index($0, cle) && substr($0, length($0) - length(cle) + 1) == cle { suivante = 1 }' "$dossier/chaines.txt"
}
# Les textes de version disent les quatre nombres, comme la fiche de l'installeur.
for paire in "FileVersion=1.0.0.0" "ProductVersion=1.0.0.0" "ProductName=Velquin" \
    "InternalName=Velquin" "OriginalFilename=velquin.exe"; do
    cle=${paire%%=*} attendu=${paire#*=}
    obtenu=$(valeur "$cle")
    [ "$obtenu" = "$attendu" ] || manque "$cle vaut « $obtenu » au lieu de « $attendu »"
done
for cle in CompanyName FileDescription LegalCopyright; do
    [ -n "$(valeur "$cle")" ] || manque "$cle vide ou absent"
done
grep -a -q '040C04B0$' "$dossier/chaines.txt" || manque "pas de table de chaînes 040C04B0"

grep -q '^ FILEVERSION 1, 0, 0, 0$' "$dossier/relu.rc" || manque "FILEVERSION n'est pas 1,0,0,0"
grep -q '^ PRODUCTVERSION 1, 0, 0, 0$' "$dossier/relu.rc" || manque "PRODUCTVERSION n'est pas 1,0,0,0"
grep -q 'VALUE "Translation", 0x40c, 1200$' "$dossier/relu.rc" || manque "traduction autre que 0x040C, 1200"
# Le groupe d'icônes, dans l'ordre : la 32 x 32 en 16 couleurs, que prennent les écrans à
# 16 couleurs et les vieux lecteurs, puis chaque taille en 32 bits (256 s'écrit 0).
attendu="\\040\\040\\020\\000 4"
for taille in $tailles; do
    attendu="$attendu
$(printf '\\%03o\\%03o\\000\\000 32' $((taille % 256)) $((taille % 256)))"
done
obtenu=$(sed -n 's/^ *"\(\\[0-7]*\\[0-7]*\\[0-7]*\\[0-7]*\)", 1, \([0-9]*\), .*Element no .*/\1 \2/p' \
    "$dossier/relu.rc")
[ "$obtenu" = "$attendu" ] || manque "groupe d'icônes :
$obtenu
au lieu de :
$attendu"
nombre=$(($(echo "$tailles" | wc -w) + 1))
file -b "$ico" | grep -q "^MS Windows icon resource - $nombre icons, 32x32, 16 colors" ||
    manque "icône : $(file -b "$ico")"

if [ "$echec" -ne 0 ]; then
    echo "Ressource relue :"
    grep -v '^ *0x\|^ *"' "$dossier/relu.rc"
    exit 1
fi
echo "Fiche de version et icône relues dans $res."
