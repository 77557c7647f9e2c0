#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# signature_win32.sh CPackConfig.cmake VELQUIN.EXE
# La signature Authenticode des paquets Windows, avec un certificat jetable fait ici : cpack
# signe les programmes du ZIP et de l'installeur, le désinstalleur et l'installeur ; chacun se
# vérifie avec ce certificat et non avec un autre. Sans certificat, velquin.exe n'est pas
# signé. Le désinstalleur est relu après une installation sous Wine (WINEPREFIX, DISPLAY).
set -eu
config=$1 exe=$2
: "${WINEPREFIX:?un préfixe Wine à soi (outils/tester_win32.sh en crée un)}"
# shellcheck source=outils/bac_a_sable.sh
. "$(dirname "$0")/../../outils/bac_a_sable.sh"
variables_wine
preparer_temp
echecs=0

# Deux certificats d'éditeur faits pour signer du code : celui qui signe, et un autre.
for nom in editeur autre; do
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Velquin essai $nom" \
        -addext extendedKeyUsage=codeSigning -keyout "$temp/$nom.cle" -out "$temp/$nom.pem" \
        2>/dev/null
done
printf 'mot de passe jetable\n' >"$temp/mot_de_passe"
openssl pkcs12 -export -in "$temp/editeur.pem" -inkey "$temp/editeur.cle" \
    -out "$temp/editeur.p12" -passout "file:$temp/mot_de_passe"

empaqueter "$config" "NSIS;ZIP" -D "CPACK_VELQUIN_CERTIFICAT=$temp/editeur.p12" \
    -D "CPACK_VELQUIN_MOT_DE_PASSE=$temp/mot_de_passe"
installeur=$temp/paquet/velquin-$version-win64.exe
mkdir "$temp/zip"
(cd "$temp/zip" && cmake -E tar xf "$temp/paquet/velquin-$version-win64.zip")

signe() { # FICHIER : signé par l'éditeur, et par lui seul
    osslsigncode verify -CAfile "$temp/editeur.pem" -in "$1" >"$temp/verif" 2>&1 ||
        echec "$(basename "$1") : signature non vérifiée : $(tail -n 3 "$temp/verif")"
    osslsigncode verify -CAfile "$temp/autre.pem" -in "$1" >/dev/null 2>&1 &&
        echec "$(basename "$1") : vérifié aussi avec un autre certificat"
    return 0
}
signe "$installeur"
for programme in "$temp"/zip/*.exe "$temp"/zip/*.com; do
    [ -f "$programme" ] && signe "$programme"
done
for programme in velquin.exe velquin.com; do
    [ -f "$temp/zip/$programme" ] || echec "pas de $programme dans le ZIP"
done

# Le désinstalleur n'existe qu'une fois installé.
cible="$WINEPREFIX/drive_c/VelquinSigne"
wine "$installeur" /S '/D=C:\VelquinSigne' || echec "l'installeur signé ne s'installe pas"
timeout 60 wineserver -w
for programme in "$cible/velquin.exe" "$cible/velquin.com" "$cible/Uninstall.exe"; do
    if [ -f "$programme" ]; then
        signe "$programme"
    else
        echec "pas de $programme"
    fi
done
[ -f "$cible/Uninstall.exe" ] && wine "$cible/Uninstall.exe" /S
timeout 60 wineserver -w

# Sans certificat, comme la construction ordinaire : rien de signé.
osslsigncode verify -CAfile "$temp/editeur.pem" -in "$exe" >/dev/null 2>&1 &&
    echec "velquin.exe de la construction ordinaire est signé"

[ "$echecs" -eq 0 ] || exit 1
echo "Signature : installeur, désinstalleur et programmes signés, vérifiés par le seul éditeur."
