#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# L'édition Windows : velquin.exe construit par MinGW-w64 (préréglage windows), puis tous ses
# essais sous Wine (tables du cœur, fenêtres pilotées, installeur, ZIP) dans un préfixe Wine et
# sur un Xvfb à soi, retirés à la fin. Appelé par outils/tester.sh.
set -eu
cd "$(dirname "$0")/.."
. outils/xvfb.sh
preparer_temp
# Le serveur Wine du préfixe s'arrête avant que le préfixe ne disparaisse.
trap 'wineserver -k 2>/dev/null || true; finir_temp' EXIT
demarrer_xvfb "$temp" || exit 1

# Sans menus ni associations sur le bureau de la machine (winemenubuilder), sans Mono ni Gecko
# à proposer (mscoree, mshtml), sans le bavardage de Wine.
WINEPREFIX=$temp/wine WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=;mshtml="
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES

cmake --preset windows
cmake --build --preset windows
# La première mise en place du préfixe, une fois pour tous les essais (une dizaine de secondes).
wineboot -i 2>/dev/null
wineserver -w
# Aucun programme de messagerie : l'essai de l'adresse attend le message qui le dit.
wine reg delete 'HKLM\Software\Classes\mailto' /f >/dev/null 2>&1 || true
ctest --test-dir build/windows --output-on-failure --timeout 600
