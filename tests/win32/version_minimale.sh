#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# L'installeur sur un Windows plus ancien que Windows 10 (Wine qui se dit Windows 7, puis 8.1) :
# il refuse, code de sortie 1, sans rien poser ni inscrire ; sous Windows 10, le même installeur
# pose le programme dans le même dossier, qu'on retire. Demande un préfixe Wine à soi
# (WINEPREFIX), qu'il rend à la version de Windows d'avant.
#   sh tests/win32/version_minimale.sh CPackConfig.cmake
set -eu
config=$1
: "${WINEPREFIX:?un préfixe Wine à soi, que l'essai modifie (outils/tester_win32.sh en crée un)}"
. "$(dirname "$0")/../../outils/bac_a_sable.sh"
variables_wine
preparer_temp
echecs=0
echec() {
    printf "ÉCHEC : %s\n" "$*" >&2
    echecs=$((echecs + 1))
}

cpack --config "$config" -G NSIS -B "$temp/paquet" >"$temp/cpack.log" 2>&1 || {
    cat "$temp/cpack.log" >&2
    echo "cpack ne fait pas l'installeur" >&2
    exit 1
}
installeur=$(ls "$temp"/paquet/velquin-*-win64.exe)

cle_wine='HKCU\Software\Wine'
rendre_version() {
    wine reg delete "$cle_wine" /v Version /f >/dev/null 2>&1 || true
    wineserver -w
}
trap 'rendre_version; finir_temp' EXIT

dossier=$WINEPREFIX/drive_c/VelquinAncien
for version in win7 win81; do
    wine reg add "$cle_wine" /v Version /t REG_SZ /d "$version" /f >/dev/null 2>&1
    wineserver -w
    code=0
    wine "$installeur" /S '/D=C:\VelquinAncien' || code=$?
    wineserver -w
    [ "$code" -eq 1 ] || echec "sous $version, l'installeur sort par $code au lieu de 1"
    [ ! -e "$dossier" ] || echec "sous $version, l'installeur a posé $dossier"
    for racine in HKLM HKCU; do
        if wine reg query "$racine\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velquin" \
            >/dev/null 2>&1; then
            echec "sous $version, l'installeur a inscrit sa désinstallation dans $racine"
        fi
    done
done

# Le témoin : ce qui précède a refusé à cause de la version, pas d'autre chose.
wine reg add "$cle_wine" /v Version /t REG_SZ /d win10 /f >/dev/null 2>&1
wineserver -w
wine "$installeur" /S '/D=C:\VelquinAncien' || echec "sous win10, l'installeur échoue ($?)"
wineserver -w
if [ -f "$dossier/velquin.exe" ]; then
    wine "$dossier/Uninstall.exe" /S || echec "la désinstallation échoue ($?)"
    wineserver -w
else
    echec "sous win10, l'installeur n'a pas posé $dossier/velquin.exe"
fi
[ "$echecs" -eq 0 ] || exit 1
echo "Windows 7 et 8.1 refusés : code 1, rien de posé ; Windows 10 accepté"
