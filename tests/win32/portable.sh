#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Le ZIP portable sous Wine : construit par cpack depuis cette construction, il ne contient que
# velquin.exe, qui démarre tel quel hors de toute installation et n'écrit rien dans le préfixe,
# son compagnon de console velquin.com, et la licence en texte de Windows (fins de ligne CRLF).
#   sh tests/win32/portable.sh CPackConfig.cmake demarre_velquin.exe
set -eu
config=$1 demarre=$2
: "${WINEPREFIX:?un préfixe Wine à soi (outils/tester_win32.sh en crée un)}"
: "${DISPLAY:?un écran X (outils/tester_win32.sh lance Xvfb)}"
# shellcheck source=outils/bac_a_sable.sh
. "$(dirname "$0")/../../outils/bac_a_sable.sh"
variables_wine
# shellcheck source=tests/win32/etat_wine.sh
. "$(dirname "$0")/etat_wine.sh"

preparer_temp
empaqueter "$config" ZIP
zip=$temp/paquet/velquin-$version-win64.zip
[ -f "$zip" ] || { echo "pas de $zip :" >&2; ls "$temp/paquet" >&2; exit 1; }

contenu=$(cd "$temp" && cmake -E tar tf "$zip" | LC_ALL=C sort | tr '\n' ' ')
# Le programme, son compagnon de console et la licence, rien d'autre.
[ "$contenu" = "LICENCE.txt velquin.com velquin.exe " ] || {
    echo "le ZIP contient : $contenu" >&2
    exit 1
}

mkdir "$temp/ici"
(cd "$temp/ici" && cmake -E tar xf "$zip")
licence=$temp/ici/LICENCE.txt
grep -q 'GNU GENERAL PUBLIC LICENSE' "$licence" || { echo "LICENCE.txt sans la GPL" >&2; exit 1; }
lf=$(tr -cd '\n' <"$licence" | wc -c) cr=$(tr -cd '\r' <"$licence" | wc -c)
if [ "$lf" -ne "$cr" ] || grep -q "$(printf '[^\r]$')" "$licence"; then
    echo "LICENCE.txt : $lf fins de ligne, $cr CR" >&2
    exit 1
fi
etat_wine "$temp/avant"
wine "$demarre" "$temp/ici/velquin.exe" || { echo "velquin.exe du ZIP ne démarre pas" >&2; exit 1; }
wineserver -w
etat_wine "$temp/apres"
diff -u "$temp/avant" "$temp/apres" >&2 || { echo "velquin.exe du ZIP a écrit ce qui précède" >&2; exit 1; }
# Le compagnon répond de lui-même, à côté de velquin.exe.
sortie=$(timeout 60 wine "$temp/ici/velquin.com" --version </dev/null 2>/dev/null | tr -d '\r') || {
    echo "velquin.com --version du ZIP ne se termine pas par 0" >&2
    exit 1
}
[ "$sortie" = "Velquin $version" ] || { echo "velquin.com --version écrit « $sortie »" >&2; exit 1; }
echo "ZIP : velquin.exe, qui démarre et n'écrit rien, velquin.com, et LICENCE.txt en CRLF"
