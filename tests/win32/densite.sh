#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Des cas de tst_fenetres_win32 qui suivent la densité, dans une session Wine à soi ouverte à
# PPP points par pouce : par défaut les deux d'A Propos, sinon ceux que FILTRE (doctest) prend,
# NOMBRE en tout. Changer LogPixels dans une session ouverte ne suffit pas : Wine 10, comme
# Windows, fixe la densité de chaque écran à l'ouverture de la session, et une fenêtre sensible à
# son écran (velquin.exe) la garde ; seule celle du système suit.
#   densite.sh ESSAI VELQUIN PPP [FILTRE NOMBRE]   (ESSAI : tst_fenetres_win32.exe ; il faut DISPLAY)
set -eu
essai=$1 velquin=$2 ppp=$3
filtre=${4:-A Propos : chaque contr*,A Propos : le billet suit la densit*} nombre=${5:-2}
# shellcheck source=outils/bac_a_sable.sh
. "$(dirname "$0")/../../outils/bac_a_sable.sh"
preparer_temp
preparer_wine
for cle in 'HKCU\Control Panel\Desktop' 'HKCC\Software\Fonts'; do
    wine reg add "$cle" /v LogPixels /t REG_DWORD /d "$ppp" /f >/dev/null 2>&1
done
# La session se referme : la suivante s'ouvre à la densité écrite.
wineserver -w
code=0
VELQUIN_EXE=$velquin VELQUIN_PPP=$ppp wine "$essai" \
    --test-case="$filtre" >"$temp/sortie" 2>&1 || code=$?
cat "$temp/sortie"
# Un filtre qui ne prend plus rien passerait sans rien essayer.
grep -q "test cases: *$nombre |" "$temp/sortie" || {
    echo "densite.sh : les $nombre cas de la densité n'ont pas tourné" >&2
    exit 1
}
exit "$code"
