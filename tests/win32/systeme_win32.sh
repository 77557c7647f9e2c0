#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Le plus ancien Windows que velquin.exe promet est celui où il se charge : il importe au
# chargement des fonctions de densité qui n'existent qu'à partir de Windows 10, donc son
# manifeste ne déclare que Windows 10, et porte la version de project().
# Usage : systeme_win32.sh VELQUIN_EXE VERSION OBJDUMP
set -eu
exe=$1 version=$2 objdump=$3
# shellcheck source=outils/bac_a_sable.sh
. "$(dirname "$0")/../../outils/bac_a_sable.sh"

imports=$("$objdump" -p "$exe")
recents=""
for fonction in GetDpiForWindow AdjustWindowRectExForDpi SystemParametersInfoForDpi \
    GetDpiForSystem EnableNonClientDpiScaling SetThreadDpiAwarenessContext; do
    if printf '%s\n' "$imports" | grep -q "[[:space:]]$fonction\$"; then
        recents="$recents $fonction"
    fi
done

manifeste=$(grep -a -o '<assemblyIdentity type="win32" name="Velquin.Velquin"[^>]*>' "$exe") ||
    echec "manifeste introuvable"
printf '%s\n' "$manifeste" | grep -q "version=\"$version\"" ||
    echec "manifeste à la version « $manifeste », project() dit $version"

# Les identifiants de Vista, 7, 8 et 8.1 ; celui de Windows 10 (et 11).
anciens='e2011457-1546-43c5-a5fe-008deee3d3f0|35138b9a-5d96-4fbd-8e2d-a2440225f93a|4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38|1f676c76-80e1-4239-95bb-83d0f6d0da78'
dix='8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a'
grep -a -q "supportedOS Id=\"{$dix}\"" "$exe" || echec "manifeste sans Windows 10"
if [ -n "$recents" ] && grep -a -E -q "supportedOS Id=\"\\{($anciens)\\}\"" "$exe"; then
    echec "importe au chargement$recents (Windows 10) mais promet un Windows plus ancien"
fi
echo "Windows 10 au moins (importé au chargement :${recents:- rien}), manifeste $version"
