#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# L'installeur NSIS sous Wine : construit par cpack depuis cette construction, posé en
# silence, ses fichiers, son raccourci et son entrée de désinstallation vérifiés, le programme
# installé lancé, puis retiré en silence sans rien laisser (fichiers et registre comparés à
# l'état d'avant). Demande un préfixe Wine à soi (WINEPREFIX) et un écran (DISPLAY).
#   sh tests/win32/installeur.sh CPackConfig.cmake demarre_velquin.exe titre_installeur.exe
set -eu
config=$1 demarre=$2 titre=$3
: "${WINEPREFIX:?un préfixe Wine à soi, que l'essai modifie (outils/tester_win32.sh en crée un)}"
: "${DISPLAY:?un écran X (outils/tester_win32.sh lance Xvfb)}"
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
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$config")
installeur=$temp/paquet/velquin-$version-win64.exe
[ -f "$installeur" ] || { echo "pas de $installeur :" >&2; ls "$temp/paquet" >&2; exit 1; }
# Ce que cpack a mis dans l'installeur, tel qu'il l'a préparé.
prepare=$temp/paquet/_CPack_Packages/win64/NSIS/velquin-$version-win64

c=$WINEPREFIX/drive_c
dossier="$c/Program Files/Velquin"
menu="$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Velquin"
cle='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velquin'

# En français : le titre de l'assistant, ouvert puis arrêté avant toute page.
titre_lu=$(wine "$titre" "$installeur" | tr -d '\r') || echec "l'assistant ne s'ouvre pas"
[ "$titre_lu" = "Installation de Velquin" ] || echec "l'assistant s'intitule « $titre_lu »"
wineserver -w

. "$(dirname "$0")/etat_wine.sh"
etat_wine "$temp/avant"

wine "$installeur" /S || echec "l'installation silencieuse échoue ($?)"
# Rien n'est regardé avant la fin de tous les processus du préfixe (wineserver -w).
wineserver -w

# Les fichiers : ceux que cpack a préparés, à l'octet près, plus le désinstalleur.
(cd "$prepare" && find . -type f | LC_ALL=C sort) >"$temp/prevus"
echo ./Uninstall.exe >>"$temp/prevus"
LC_ALL=C sort -o "$temp/prevus" "$temp/prevus"
if [ -d "$dossier" ]; then
    (cd "$dossier" && find . -type f | LC_ALL=C sort) >"$temp/poses"
    diff -u "$temp/prevus" "$temp/poses" >&2 || echec "les fichiers installés ne sont pas ceux du paquet"
    (cd "$prepare" && find . -type f) | while read -r f; do
        cmp -s "$prepare/$f" "$dossier/$f" || echo "$f"
    done >"$temp/differents"
    [ -s "$temp/differents" ] && echec "fichiers installés modifiés : $(cat "$temp/differents")"
    [ -f "$dossier/velquin.exe" ] || echec "pas de velquin.exe"
else
    echec "rien sous Program Files\\Velquin"
fi

# Le raccourci du menu Démarrer, pour toute la machine, vers le programme installé.
if [ -f "$menu/Velquin.lnk" ]; then
    LC_ALL=C grep -aq 'velquin\.exe' "$menu/Velquin.lnk" ||
        iconv -f UTF-16LE -t UTF-8 "$menu/Velquin.lnk" 2>/dev/null | LC_ALL=C grep -aq 'velquin\.exe' ||
        echec "le raccourci ne mène pas à velquin.exe"
else
    echec "pas de raccourci Velquin dans le menu Démarrer de tous les utilisateurs"
fi

# L'entrée « Applications et fonctionnalités ».
wine reg query "$cle" 2>/dev/null | tr -d '\r' >"$temp/entree" || true
valeur() { # nom
    sed -n "s/^ *$1 *REG_SZ *//p" "$temp/entree"
}
[ "$(valeur DisplayName)" = Velquin ] || echec "DisplayName « $(valeur DisplayName) »"
[ "$(valeur DisplayVersion)" = "$version" ] || echec "DisplayVersion « $(valeur DisplayVersion) »"
[ "$(valeur Publisher)" = Velquin ] || echec "Publisher « $(valeur Publisher) »"
[ "$(valeur DisplayIcon)" = 'C:\Program Files\Velquin\velquin.exe' ] ||
    echec "DisplayIcon « $(valeur DisplayIcon) »"
[ "$(valeur UninstallString)" = '"C:\Program Files\Velquin\Uninstall.exe"' ] ||
    echec "UninstallString « $(valeur UninstallString) »"

# Le programme installé démarre : sa fenêtre s'ouvre et se ferme, et --version répond sur la
# sortie qu'on lui donne.
exe='C:\Program Files\Velquin\velquin.exe'
wine "$demarre" "$exe" || echec "le programme installé ne démarre pas"
sortie=$(timeout 60 wine "$exe" --version </dev/null 2>/dev/null | tr -d '\r') ||
    echec "velquin.exe --version ne se termine pas par 0"
[ "$sortie" = "Velquin $version" ] || echec "--version écrit « $sortie »"

# Désinstallation silencieuse : le désinstalleur se relance depuis le dossier temporaire et
# rend la main aussitôt ; wineserver -w attend qu'il ait fini.
wine "$dossier/Uninstall.exe" /S || echec "la désinstallation silencieuse échoue ($?)"
wineserver -w
etat_wine "$temp/apres"
diff -u "$temp/avant" "$temp/apres" >&2 || echec "la désinstallation laisse ce qui précède"

[ "$echecs" -eq 0 ] || exit 1
echo "installeur : pose, raccourci, entrée, démarrage et retrait vérifiés"
