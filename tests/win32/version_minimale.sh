#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# L'installeur sur un Windows plus ancien que Windows 10 (Wine qui se dit Windows 7, puis 8.1) :
# il refuse, en silence comme à la main où il le dit dans une boîte en français, code de sortie
# 1, sans rien poser ni inscrire ; sous Windows 10, le même installeur
# pose le programme dans le même dossier, qu'on retire. Demande un préfixe Wine à soi
# (WINEPREFIX), qu'il rend à la version de Windows d'avant.
#   sh tests/win32/version_minimale.sh CPackConfig.cmake boite_installeur.exe
set -eu
config=$1 boite=$2
: "${WINEPREFIX:?un préfixe Wine à soi, que cet essai modifie (outils/tester_win32.sh en crée un)}"
# shellcheck source=outils/bac_a_sable.sh
. "$(dirname "$0")/../../outils/bac_a_sable.sh"
variables_wine
preparer_temp
echecs=0

empaqueter "$config" NSIS
installeur=$(ls "$temp"/paquet/velquin-*-win64.exe)

cle_wine='HKCU\Software\Wine'
avant=$(wine reg query "$cle_wine" /v Version 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *Version *REG_SZ *//p')
rendre_version() {
    if [ -n "$avant" ]; then
        wine reg add "$cle_wine" /v Version /t REG_SZ /d "$avant" /f >/dev/null 2>&1
    else
        wine reg delete "$cle_wine" /v Version /f >/dev/null 2>&1 || true
    fi
    wineserver -w
}
# Une commande qui échoue sous set -e arrête l'essai sans un mot : le dire.
trap 'code=$?; [ "$code" -eq 0 ] || [ "$echecs" -gt 0 ] ||
    echo "ÉCHEC : arrêt sur une commande en échec (code $code)" >&2; rendre_version; finir_temp' EXIT

# La version que Wine annonce ; un refus de reg se dit, au lieu d'arrêter l'essai sans un mot.
annoncer() { # version
    for _ in 1 2 3; do
        if wine reg add "$cle_wine" /v Version /t REG_SZ /d "$1" /f >"$temp/reg.log" 2>&1; then
            wineserver -w
            return 0
        fi
        wineserver -w
        sleep 1
    done
    cat "$temp/reg.log" >&2
    echec "wine reg ne règle pas la version $1"
    exit 1
}

dossier=$WINEPREFIX/drive_c/VelquinAncien
for version in win7 win81; do
    annoncer "$version"
    code=0
    wine "$installeur" /S '/D=C:\VelquinAncien' || code=$?
    wineserver -w
    [ "$code" -eq 1 ] || echec "sous $version, l'installeur sort par $code au lieu de 1"
    # À la main : la boîte, son titre, sa phrase, puis la sortie une fois validée.
    lu=$(wine "$boite" "$installeur" | tr -d '\r') || echec "sous $version, pas de boîte lisible"
    attendu="Installation de Velquin
Velquin demande Windows 10 ou plus récent : il ne peut pas être installé sur ce système.
code 1"
    [ "$lu" = "$attendu" ] || echec "sous $version, la boîte dit « $lu »"
    wineserver -w
    [ ! -e "$dossier" ] || echec "sous $version, l'installeur a posé $dossier"
    for racine in HKLM HKCU; do
        if wine reg query "$racine\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velquin" \
            >/dev/null 2>&1; then
            echec "sous $version, l'installeur a inscrit sa désinstallation dans $racine"
        fi
    done
done

# Le témoin : ce qui précède a refusé à cause de la version, pas d'autre chose.
annoncer win10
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
