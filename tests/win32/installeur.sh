#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# L'installeur de l'édition Windows sous Wine : construit par cpack depuis cette construction,
# ses pages lues par leurs textes en l'installant à la main dans un dossier choisi, mis à jour
# en silence dans ce même dossier pendant que Velquin tourne, posé pour toute la machine (ses
# fichiers, son raccourci, son entrée de désinstallation), puis pour l'utilisateur seul, sans
# élévation ; chaque fois retiré, Velquin ouvert ou non, sans rien laisser (fichiers et registre
# comparés à l'état d'avant). Demande un préfixe Wine à soi (WINEPREFIX) et un écran (DISPLAY).
#   sh tests/win32/installeur.sh CPackConfig.cmake demarre_velquin.exe titre_installeur.exe \
#       tenir_fichier.exe
set -eu
config=$1 demarre=$2 titre=$3 tenir=$4
: "${WINEPREFIX:?un préfixe Wine à soi, que cet essai modifie (outils/tester_win32.sh en crée un)}"
: "${DISPLAY:?un écran X (outils/tester_win32.sh lance Xvfb)}"
# shellcheck source=outils/bac_a_sable.sh
. "$(dirname "$0")/../../outils/bac_a_sable.sh"
variables_wine

preparer_temp
echecs=0

empaqueter "$config" NSIS
installeur=$temp/paquet/velquin-$version-win64.exe
[ -f "$installeur" ] || { echo "pas de $installeur :" >&2; ls "$temp/paquet" >&2; exit 1; }
# Ce que cpack a mis dans l'installeur, tel qu'il l'a préparé.
prepare=$temp/paquet/_CPack_Packages/win64/NSIS/velquin-$version-win64

c=$WINEPREFIX/drive_c
dossier="$c/Program Files/Velquin"
menu="$c/ProgramData/Microsoft/Windows/Start Menu/Programs"
cle='Software\Microsoft\Windows\CurrentVersion\Uninstall\Velquin'

# En français : le titre de l'assistant, ouvert puis arrêté avant toute page.
titre_lu=$(wine "$titre" "$installeur" | tr -d '\r') || echec "l'assistant ne s'ouvre pas"
[ "$titre_lu" = "Installation de Velquin" ] || echec "l'assistant s'intitule « $titre_lu »"
wineserver -w

# Net à toute densité, et sa propre fiche de version aux textes et numéros de velquin.exe ; la
# table de chaînes, en UTF-16LE, relue clé puis valeur.
LC_ALL=C grep -aq '<dpiAware [^>]*>true</dpiAware>' "$installeur" ||
    echec "le manifeste de l'installeur ne le dit pas sensible à la densité"
iconv -f UTF-16LE -t UTF-8 -c "$installeur" 2>/dev/null | tr '\0' '\n' | grep -a -v '^$' >"$temp/chaines" || true
fiche() { # CLÉ : la valeur qui suit la clé
    awk -v cle="$1" 'suivante { print; exit } substr($0, length($0) - length(cle) + 1) == cle { suivante = 1 }' "$temp/chaines"
}
for paire in "FileVersion=$version" "ProductVersion=$version" ProductName=Velquin \
    CompanyName=Velquin "OriginalFilename=velquin-$version-win64.exe"; do
    nom=${paire%%=*} attendu=${paire#*=}
    [ "$(fiche "$nom")" = "$attendu" ] || echec "fiche de l'installeur : $nom « $(fiche "$nom") » au lieu de « $attendu »"
done
fiche LegalCopyright | grep -q 'GPL' || echec "fiche de l'installeur : LegalCopyright « $(fiche LegalCopyright) »"

# shellcheck source=tests/win32/etat_wine.sh

. "$(dirname "$0")/etat_wine.sh"
etat_wine "$temp/avant"

# lancer_velquin CHEMIN_UNIX : Velquin ouvert en arrière-plan, sa fenêtre attendue ; son
# processus dans $velquin.
lancer_velquin() {
    wine "$1" >/dev/null 2>&1 &
    velquin=$!
    for _ in $(seq 300); do
        xdotool search --onlyvisible --name '^Velquin$' >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echec "Velquin ne s'ouvre pas depuis $1"
}
# ferme_velquin QUOI : le Velquin lancé s'est arrêté (l'installeur ou le désinstalleur l'a fermé).
ferme_velquin() {
    for _ in $(seq 100); do
        kill -0 "$velquin" 2>/dev/null || return 0
        sleep 0.1
    done
    echec "$1 laisse Velquin ouvert"
    kill "$velquin" 2>/dev/null || true
}
# attendre_wine : tous les processus du préfixe finis, une minute au plus.
attendre_wine() {
    timeout 60 wineserver -w || echec "des processus Wine restent après une minute"
}
valeur() { # FICHIER NOM : la valeur de NOM dans une sortie de reg query
    sed -n "s/^ *$2 *REG_[A-Z]* *//p" "$1"
}
# memes_fichiers DOSSIER QUOI : exactement ce que cpack a préparé, à l'octet près, et le
# désinstalleur.
(cd "$prepare" && find . -type f | LC_ALL=C sort) >"$temp/prevus"
echo ./Uninstall.exe >>"$temp/prevus"
LC_ALL=C sort -o "$temp/prevus" "$temp/prevus"
memes_fichiers() {
    if [ ! -d "$1" ]; then
        echec "$2 : rien dans $1"
        return
    fi
    (cd "$1" && find . -type f | LC_ALL=C sort) >"$temp/poses"
    diff -u "$temp/prevus" "$temp/poses" >&2 || echec "$2 : les fichiers installés ne sont pas ceux du paquet"
    (cd "$prepare" && find . -type f) | while read -r f; do
        cmp -s "$prepare/$f" "$1/$f" || echo "$f"
    done >"$temp/differents"
    [ -s "$temp/differents" ] && echec "$2 : fichiers installés différents : $(cat "$temp/differents")"
    return 0
}

# À la main, dans un dossier choisi (espaces, « à ») : chaque page lue par ses textes.
perso_win='C:\Velquin à l'"'"'essai'
perso="$c/Velquin à l'essai"
# Dans un fichier, non dans un tube : le Velquin que lance l'installeur en hérite la sortie.
wine "$titre" "$installeur" --pages-lancer "/D=$perso_win" >"$temp/pages_crlf" ||
    echec "l'installation à la main ne se termine pas par 0"
tr -d '\r' <"$temp/pages_crlf" >"$temp/pages"
# La case « Lancer Velquin », cochée d'office, l'ouvre ; une réinstallation en silence le ferme.
ouvert=0
for _ in $(seq 300); do
    xdotool search --onlyvisible --name '^Velquin$' >/dev/null 2>&1 && ouvert=1 && break
    sleep 0.1
done
[ "$ouvert" -eq 1 ] || echec "la case « Lancer Velquin » n'ouvre pas Velquin"
wine "$installeur" /S || echec "la réinstallation, Velquin lancé par l'installeur, échoue ($?)"
xdotool search --onlyvisible --name '^Velquin$' >/dev/null 2>&1 &&
    echec "la réinstallation laisse ouvert le Velquin lancé par l'installeur"
attendre_wine
page() { # N : les textes de la page N (1 : l'accueil)
    awk -v n="$1" '/^== page$/ { p++; next } p == n' "$temp/pages"
}
a_page() { # N TEXTE QUOI
    page "$1" | grep -Fq -- "$2" || echec "page $1 ($3) sans « $2 »"
}
a_page 1 "Bienvenue" "accueil"
a_page 2 "GNU GENERAL PUBLIC LICENSE" "licence"
a_page 2 "Velquin est un logiciel libre" "licence"
a_page 2 "Accepter cette licence n'est pas nécessaire pour utiliser Velquin" "licence"
a_page 2 "Suivant >" "licence"
page 2 | grep -q "J'accepte" && echec "la licence est encore à accepter"
a_page 3 "Installer pour tous les utilisateurs" "mode"
a_page 3 "Installer seulement pour moi" "mode"
a_page 4 "$perso_win" "dossier"
a_page 5 "[x] Lancer Velquin" "fin"
grep -Eiq 'cpack|no license|nullsoft|english' "$temp/pages" && echec "textes de CPack ou de NSIS : $(grep -Ei 'cpack|no license|nullsoft|english' "$temp/pages")"
[ "$(grep -c '^== page$' "$temp/pages")" -eq 5 ] || echec "$(grep -c '^== page$' "$temp/pages") pages au lieu de 5"
memes_fichiers "$perso" "à la main"

# La mise à jour, en silence et sans /D, pendant que l'ancien velquin.exe tourne : même
# dossier, l'ancien fermé et remplacé (quelques octets en fin le distinguent, sans l'empêcher
# de démarrer).
printf 'ancien' >>"$perso/velquin.exe"
lancer_velquin "$perso/velquin.exe"
wine "$installeur" /S || echec "la mise à jour, Velquin ouvert, échoue ($?)"
ferme_velquin "la mise à jour"
attendre_wine
memes_fichiers "$perso" "mise à jour"
[ -e "$dossier" ] && echec "la mise à jour oublie le dossier choisi et installe sous Program Files"

# Un Velquin qui ne se ferme pas (velquin.exe tenu 40 s par un programme sans fenêtre, bien
# plus que les 5 s où l'installeur attend chaque fois qu'il se ferme) : la mise à jour et le
# retrait, en silence, s'arrêtent par le code 2 et laissent tout en place, pour qu'on
# recommence une fois Velquin fermé ; à la main, l'installeur le dit et propose de réessayer.
wine "$tenir" "$perso/velquin.exe" 40 >"$temp/tenu" 2>&1 &
for _ in $(seq 100); do
    grep -q tenu "$temp/tenu" 2>/dev/null && break
    sleep 0.1
done
grep -q tenu "$temp/tenu" || echec "velquin.exe n'est pas tenu : $(cat "$temp/tenu")"
code=0
wine "$installeur" /S || code=$?
[ "$code" -eq 2 ] || echec "la mise à jour, velquin.exe tenu, se termine par $code au lieu de 2"
memes_fichiers "$perso" "mise à jour refusée"
code=0
wine "$titre" "$installeur" --pages >"$temp/refus" || code=$?
[ "$code" -eq 2 ] || echec "la mise à jour à la main, velquin.exe tenu, se termine par $code au lieu de 2"
tr -d '\r' <"$temp/refus" | awk '/^== message$/ { m = 1; next } /^== / { m = 0 } m' |
    grep -Fq "Velquin est encore ouvert et ne s'est pas fermé. Fermez-le, puis cliquez sur Réessayer." ||
    echec "la mise à jour à la main, velquin.exe tenu, ne le dit pas : $(tr -d '\r' <"$temp/refus" | tail -n 25)"
memes_fichiers "$perso" "mise à jour à la main refusée"
# Sans _?=, le désinstalleur se relance depuis le dossier temporaire et rend aussitôt 0, avant
# d'avoir rien fait (NSIS) ; avec _?=, il travaille sur place et rend son propre code.
code=0
wine "$titre" "$perso/Uninstall.exe" --tel-quel /S "_?=$perso_win" || code=$?
[ "$code" -eq 2 ] || echec "le retrait, velquin.exe tenu, se termine par $code au lieu de 2"
wine "$perso/Uninstall.exe" /S || echec "le désinstalleur ne se relance pas ($?)"
attendre_wine
memes_fichiers "$perso" "retrait refusé"
wine reg query "HKLM\\$cle" >/dev/null 2>&1 || echec "le retrait refusé efface l'entrée de désinstallation"

# Le retrait pendant que Velquin tourne : il est fermé, rien ne reste.
lancer_velquin "$perso/velquin.exe"
wine "$perso/Uninstall.exe" /S || echec "la désinstallation, Velquin ouvert, échoue ($?)"
attendre_wine
ferme_velquin "la désinstallation"
etat_wine "$temp/apres"
diff -u "$temp/avant" "$temp/apres" >&2 || echec "la désinstallation, Velquin ouvert, laisse ce qui précède"

# Pour toute la machine, en silence.
wine "$installeur" /S || echec "l'installation silencieuse échoue ($?)"
# Rien n'est regardé avant la fin de tous les processus du préfixe (wineserver -w).
attendre_wine
memes_fichiers "$dossier" "pour tous"
# La licence, en texte de Windows ; les fichiers de Debian restent sous Debian.
[ -f "$dossier/LICENCE.txt" ] || echec "pas de LICENCE.txt"
if [ -f "$dossier/LICENCE.txt" ]; then
    grep -q 'GNU GENERAL PUBLIC LICENSE' "$dossier/LICENCE.txt" || echec "LICENCE.txt sans la GPL"
    { [ "$(tr -cd '\n' <"$dossier/LICENCE.txt" | wc -c)" -eq "$(tr -cd '\r' <"$dossier/LICENCE.txt" | wc -c)" ] &&
        ! grep -q "$(printf '[^\r]$')" "$dossier/LICENCE.txt"; } || echec "LICENCE.txt a des fins de ligne sans CR"
fi
[ -e "$dossier/share" ] && echec "les fichiers de Debian sont installés : $(find "$dossier/share" -type f)"

# Le raccourci du menu Démarrer, pour toute la machine, vers le programme installé ; aucun
# raccourci de désinstallation.
if [ -f "$menu/Velquin.lnk" ]; then
    LC_ALL=C grep -aq 'velquin\.exe' "$menu/Velquin.lnk" ||
        iconv -f UTF-16LE -t UTF-8 "$menu/Velquin.lnk" 2>/dev/null | LC_ALL=C grep -aq 'velquin\.exe' ||
        echec "le raccourci ne mène pas à velquin.exe"
else
    echec "pas de raccourci Velquin dans le menu Démarrer de tous les utilisateurs"
fi
find "$c" -iname 'uninstall*.lnk' | grep -q . && echec "un raccourci de désinstallation : $(find "$c" -iname 'uninstall*.lnk')"

# L'entrée « Applications et fonctionnalités ».
wine reg query "HKLM\\$cle" 2>/dev/null | tr -d '\r' >"$temp/entree" || true
for paire in DisplayName=Velquin "DisplayVersion=$version" Publisher=Velquin \
    'DisplayIcon=C:\Program Files\Velquin\velquin.exe' 'InstallLocation=C:\Program Files\Velquin' \
    'UninstallString="C:\Program Files\Velquin\Uninstall.exe" /AllUsers' NoModify=0x1 NoRepair=0x1; do
    nom=${paire%%=*} attendu=${paire#*=}
    [ "$(valeur "$temp/entree" "$nom")" = "$attendu" ] ||
        echec "$nom « $(valeur "$temp/entree" "$nom") » au lieu de « $attendu »"
done
for nom in NoModify NoRepair EstimatedSize; do
    grep -q "^ *$nom *REG_DWORD " "$temp/entree" || echec "$nom n'est pas un DWORD"
done
# La taille, en Kio, de ce qui est posé.
taille=$(($(valeur "$temp/entree" EstimatedSize)))
kio=$(du -sk "$dossier" | cut -f1)
{ [ "$taille" -gt $((kio / 2)) ] && [ "$taille" -le $((kio * 2)) ]; } ||
    echec "EstimatedSize $taille Kio pour $kio Kio posés"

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
attendre_wine
etat_wine "$temp/apres"
diff -u "$temp/avant" "$temp/apres" >&2 || echec "la désinstallation laisse ce qui précède"

# Pour l'utilisateur seul : le manifeste ne demande pas l'administrateur, et tout va dans son
# profil et sous HKCU, rien sous Program Files ni HKLM.
LC_ALL=C grep -aq 'level="highestAvailable"' "$installeur" ||
    echec "le manifeste de l'installeur ne demande pas le niveau disponible"
LC_ALL=C grep -aq 'requireAdministrator' "$installeur" && echec "le manifeste exige l'administrateur"
# Sous charge, Wine a déjà rendu une réponse vide ici : réessayé, puis dit.
local_win="" local_unix=""
for _ in 1 2 3 4 5; do
    local_win=$(wine cmd /c echo '%LOCALAPPDATA%' 2>/dev/null | tr -d '\r') || true
    case $local_win in
    [A-Za-z]:\\*) local_unix=$(winepath -u "$local_win" 2>/dev/null) || local_unix="" ;;
    esac
    [ -n "$local_unix" ] && break
    sleep 1
done
[ -n "$local_unix" ] || echec "Wine ne dit pas où est %LOCALAPPDATA% (« $local_win »)"
a_soi="$local_unix/Programs/Velquin"
wine "$installeur" /S /CURRENTUSER || echec "l'installation pour soi échoue ($?)"
attendre_wine
memes_fichiers "$a_soi" "pour soi"
[ -e "$dossier" ] && echec "l'installation pour soi écrit sous Program Files"
wine reg query "HKLM\\$cle" >/dev/null 2>&1 && echec "l'installation pour soi écrit sous HKLM"
wine reg query "HKCU\\$cle" 2>/dev/null | tr -d '\r' >"$temp/entree_soi" || true
[ "$(valeur "$temp/entree_soi" InstallLocation)" = "$local_win\\Programs\\Velquin" ] ||
    echec "InstallLocation pour soi « $(valeur "$temp/entree_soi" InstallLocation) »"
ls "$c"/users/*/AppData/Roaming/Microsoft/Windows/'Start Menu'/Programs/Velquin.lnk >/dev/null 2>&1 ||
    echec "pas de raccourci Velquin dans le menu Démarrer de l'utilisateur"
wine "$a_soi/Uninstall.exe" /CurrentUser /S || echec "la désinstallation pour soi échoue ($?)"
attendre_wine
etat_wine "$temp/apres"
diff -u "$temp/avant" "$temp/apres" >&2 || echec "la désinstallation pour soi laisse ce qui précède"

[ "$echecs" -eq 0 ] || exit 1
echo "installeur : pages, mise à jour dans le dossier choisi, Velquin ouvert, pour tous et pour soi, vérifiés"
