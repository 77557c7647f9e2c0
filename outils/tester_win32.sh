#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# L'édition Windows : velquin.exe construit par MinGW-w64 (préréglage windows), puis tous ses
# essais sous Wine (tables du cœur, fenêtres pilotées, installeur, ZIP) dans un préfixe Wine et
# sur un Xvfb à soi, retirés à la fin. Appelé par outils/tester.sh.
set -eu
cd "$(dirname "$0")/.."
. outils/bac_a_sable.sh
preparer_temp
demarrer_xvfb "$temp" || exit 1

cmake --preset windows
cmake --build --preset windows
# Un seul préfixe pour tous les essais.
preparer_wine
# Aucun programme de messagerie : l'essai de l'adresse attend le message qui le dit.
wine reg delete 'HKLM\Software\Classes\mailto' /f >/dev/null 2>&1 || true
ctest --test-dir build/windows --output-on-failure --timeout 600
