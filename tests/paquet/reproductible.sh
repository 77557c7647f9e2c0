#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# reproductible.sh SOURCES DOSSIER VERSION
# Construit le paquet deux fois, comme deux empaqueteurs : copies des sources dans deux
# dossiers de chemins différents et aux fichiers datés autrement (dans le passé : ninja les
# compare aux siens), umask 022 puis 0002, fuseaux
# UTC puis UTC+14, langue C puis française, horloge du jour puis décalée (faketime), sans
# SOURCE_DATE_EPOCH. Les deux .deb doivent être identiques octet pour octet, et lintian ne
# rien avoir à en dire.
set -eu
sources=$1 dossier=$2 version=$3
export LC_ALL=C
unset SOURCE_DATE_EPOCH
nom=velquin_${version}_$(dpkg --print-architecture).deb
taches=$(($(nproc) / 2))
[ "$taches" -gt 6 ] && taches=6
[ "$taches" -lt 1 ] && taches=1

rm -rf "$dossier"
mkdir -p "$dossier"
dossier=$(cd "$dossier" && pwd)

# Les sources seules : ni dépôt git, ni aucune construction, où qu'elle soit dans l'arbre (build/,
# le obj-* de dh…), ni ce dossier-ci ; sinon la copie se copierait elle-même sans fin.
exclus=$dossier.exclus
{
    echo ./.git
    (cd "$sources" && find . -path ./.git -prune -o -name CMakeCache.txt -print) |
        sed 's|/CMakeCache.txt$||'
    case $dossier in "$(cd "$sources" && pwd)"/*) echo ".${dossier#"$(cd "$sources" && pwd)"}" ;; esac
} >"$exclus"

# construire COPIE DATE_DES_FICHIERS UMASK FUSEAU LANGUE [DÉCALAGE_D'HORLOGE]
construire() {
    copie=$1
    mkdir -p "$copie"
    (cd "$sources" && tar -cf - --anchored --no-wildcards -X "$exclus" .) | tar -xf - -C "$copie"
    find "$copie" -exec touch -h -d "$2" {} +
    (
        umask "$3"
        export TZ="$4" LC_ALL="$5"
        horloge=""
        [ -n "${6:-}" ] && horloge="faketime -f $6"
        cd "$copie"
        $horloge cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DBUILD_TESTING=OFF -DVELQUIN_BENCH=OFF >"$copie.journal" 2>&1 &&
            $horloge cmake --build build --parallel "$taches" >>"$copie.journal" 2>&1 &&
            cd build && $horloge cpack -G DEB >>"$copie.journal" 2>&1
    ) || {
        echo "ÉCHEC : construction dans $copie :"
        tail -n 40 "$copie.journal"
        exit 1
    }
    [ -f "$copie/build/$nom" ] || {
        echo "ÉCHEC : pas de $nom dans $copie/build"
        exit 1
    }
}

horloge=""
if command -v faketime >/dev/null 2>&1; then
    horloge="+37d5h"
else
    echo "faketime absent (paquet Debian faketime) : la seconde construction garde l'horloge."
fi
francais=C.UTF-8
locale -a 2>/dev/null | grep -q -i '^fr_FR.utf-\{0,1\}8$' && francais=fr_FR.UTF-8
debut=$(date +%s)
construire "$dossier/un/velquin" "2020-01-02 03:04:05" 022 UTC C
construire "$dossier/deux/autre chemin/velquin-$version" "2025-07-08 23:59:00" 0002 \
    Pacific/Kiritimati "$francais" "$horloge"
echo "Deux constructions en $(($(date +%s) - debut)) s."

premier=$dossier/un/velquin/build/$nom
second="$dossier/deux/autre chemin/velquin-$version/build/$nom"
echec=0
if ! cmp "$premier" "$second"; then
    echec=1
    echo "ÉCHEC : les deux paquets diffèrent."
    if command -v diffoscope >/dev/null 2>&1; then
        diffoscope --text - "$premier" "$second" | head -n 200 || true
    else
        dpkg-deb --contents "$premier" >"$dossier/un.contenu"
        dpkg-deb --contents "$second" >"$dossier/deux.contenu"
        diff -u "$dossier/un.contenu" "$dossier/deux.contenu" || true
    fi
fi

# Les deux à la fois, sans aucune dérogation.
root=""
[ "$(id -u)" -eq 0 ] && root=--allow-root
for deb in "$premier" "$second"; do
    # shellcheck disable=SC2086
    lintian $root --pedantic --display-info --display-experimental "$deb" >"$deb.lintian" 2>&1 &
done
wait
for deb in "$premier" "$second"; do
    if [ -s "$deb.lintian" ]; then
        echo "ÉCHEC : lintian a des remarques sur $deb :"
        cat "$deb.lintian"
        echec=1
    fi
done
[ "$echec" -eq 0 ] || exit 1
echo "Deux constructions, un même paquet ($(md5sum <"$premier" | cut -c1-32)), sans remarque de lintian."
