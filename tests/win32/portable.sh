#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Le ZIP portable sous Wine : construit par cpack depuis cette construction, il ne contient que
# velquin.exe, qui démarre tel quel hors de toute installation et n'écrit rien dans le préfixe.
#   sh tests/win32/portable.sh CPackConfig.cmake demarre_velquin.exe
set -eu
config=$1 demarre=$2
: "${WINEPREFIX:?un préfixe Wine à soi (outils/tester_win32.sh en crée un)}"
: "${DISPLAY:?un écran X (outils/tester_win32.sh lance Xvfb)}"
. "$(dirname "$0")/../../outils/bac_a_sable.sh"
variables_wine
. "$(dirname "$0")/etat_wine.sh"

preparer_temp
cpack --config "$config" -G ZIP -B "$temp/paquet" >"$temp/cpack.log" 2>&1 || {
    cat "$temp/cpack.log" >&2
    echo "cpack ne fait pas le ZIP" >&2
    exit 1
}
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$config")
zip=$temp/paquet/velquin-$version-win64.zip
[ -f "$zip" ] || { echo "pas de $zip :" >&2; ls "$temp/paquet" >&2; exit 1; }

contenu=$(cd "$temp" && cmake -E tar tf "$zip")
[ "$contenu" = velquin.exe ] || { echo "le ZIP contient : $contenu" >&2; exit 1; }

mkdir "$temp/ici"
(cd "$temp/ici" && cmake -E tar xf "$zip")
etat_wine "$temp/avant"
wine "$demarre" "$temp/ici/velquin.exe" || { echo "velquin.exe du ZIP ne démarre pas" >&2; exit 1; }
wineserver -w
etat_wine "$temp/apres"
diff -u "$temp/avant" "$temp/apres" >&2 || { echo "velquin.exe du ZIP a écrit ce qui précède" >&2; exit 1; }
echo "ZIP : velquin.exe seul, qui démarre et n'écrit rien"
