#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Lance une commande du dépôt comme sur une Debian neuve : dans une racine minimale faite par
# debootstrap (variante minbase), où l'on n'a rien installé à la main.
#   outils/racine.sh [--ecran] [--garder DOSSIER] VERSION COMMANDE...
#     VERSION : bookworm (Debian 12) ou trixie (Debian 13)
#     COMMANDE : lancée depuis le dépôt copié, par exemple « sh outils/tester.sh »
# Sans --garder, la racine est une copie neuve du résultat nu de debootstrap (gardé, lui, dans
# $VELQUIN_RACINES, /var/cache/velquin-racines par défaut) et un clone du dépôt ; tout disparaît
# à la fin. Avec --garder, DOSSIER est une racine qui dure d'un lancement à l'autre, où le dossier
# qui contient le dépôt est monté au même chemin, sans clone (un arbre de travail git y retrouve
# son dépôt) : pour essayer une correction sans tout réinstaller.
# Avec --ecran, la commande reçoit l'écran X de l'appelant ($DISPLAY et /tmp/.X11-unix), comme
# un nouveau venu devant son bureau : pour voir la fenêtre de outils/demarrer.sh.
# Les montages (proc, sys, dev, dev/pts, dev/shm, tmp) vivent dans un espace de montage privé
# et s'en vont avec lui ; les processus laissés en route, avec leur espace de processus.
# Root requis (debootstrap, chroot, unshare). Le code de sortie est celui de la commande.
set -eu
cd "$(dirname "$0")/.."
depot=$(pwd)

garder=""
ecran=""
if [ "${1:-}" = "--ecran" ]; then
    ecran=${DISPLAY:?--ecran demande un écran X (DISPLAY)}
    shift
fi
if [ "${1:-}" = "--garder" ]; then
    garder=$2
    shift 2
fi
[ $# -ge 2 ] || {
    echo "usage : outils/racine.sh [--garder DOSSIER] bookworm|trixie COMMANDE..." >&2
    exit 2
}
version=$1
shift
case $version in
bookworm | trixie) ;;
*)
    echo "version inconnue : $version (bookworm ou trixie)" >&2
    exit 2
    ;;
esac
[ "$(id -u)" -eq 0 ] || {
    echo "outils/racine.sh se lance en root (debootstrap, chroot, unshare)" >&2
    exit 1
}

# L'archive Debian qu'apt utilise déjà ici : la première source « deb » qui n'est pas celle des
# correctifs de sécurité, au format deb822 comme à l'ancien format d'une ligne.
miroir() {
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk '
            /^[[:space:]]*$/ { if (uri != "" && deb && suites !~ /-security/) { print uri; exit }
                               uri = ""; deb = 0; suites = ""; next }
            /^Types:/ { deb = ($0 ~ /[[:space:]]deb([[:space:]]|$)/) }
            /^URIs:/ { uri = $2 }
            /^Suites:/ { suites = $0 }
            END { if (uri != "" && deb && suites !~ /-security/) print uri }
        ' "$f"
    done
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
        awk '$1 == "deb" && $3 !~ /-security/ { u = $2; if (u ~ /^\[/) u = $3; print u }'
}

# La racine nue de VERSION, faite une fois puis gardée telle quelle.
racine_nue() {
    caches=${VELQUIN_RACINES:-/var/cache/velquin-racines}
    nue="$caches/$version-nu"
    [ -f "$nue/.complete" ] && return 0
    command -v debootstrap >/dev/null 2>&1 || {
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null ||
            { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap; }
    }
    archive=$(miroir | grep -E '^https?://' | head -n 1)
    [ -n "$archive" ] || {
        echo "aucune archive Debian dans les sources d'apt" >&2
        return 1
    }
    echo "debootstrap $version depuis $archive"
    rm -rf "$nue.partiel"
    mkdir -p "$caches"
    debootstrap --variant=minbase "$version" "$nue.partiel" "$archive" >"$caches/$version.log" 2>&1 || {
        tail -n 20 "$caches/$version.log" >&2
        return 1
    }
    touch "$nue.partiel/.complete"
    rm -rf "$nue"
    mv "$nue.partiel" "$nue"
}

if [ -n "$garder" ]; then
    racine=$garder
    if [ ! -f "$racine/.complete" ]; then
        racine_nue
        rm -rf "$racine"
        mkdir -p "$(dirname "$racine")"
        cp -a "$nue" "$racine"
    fi
    dedans=$depot
else
    racine_nue
    travail=$(mktemp -d /var/tmp/velquin-racine.XXXXXX)
    trap 'rm -rf "$travail"' EXIT
    racine="$travail/racine"
    cp -a "$nue" "$racine"
    mkdir -p "$racine/src"
    git clone -q --no-hardlinks "$depot" "$racine/src/velquin"
    # shared/ se trouve à côté du dépôt, comme dans un clone de l'équipe.
    [ -d "$depot/../shared" ] && cp -a "$depot/../shared" "$racine/src/shared"
    dedans=/src/velquin
fi
cp /etc/resolv.conf "$racine/etc/resolv.conf"

# Dans l'espace privé : les montages, puis la commande lancée par un shell de connexion neuf,
# avec l'environnement d'un nouveau venu (et CI s'il est posé).
rc=0
# shellcheck disable=SC2016
unshare --mount --pid --fork --propagation private sh -eu -c '
    racine=$1 dedans=$2 garder=$3 ecran=$4
    shift 4
    mount -t proc proc "$racine/proc"
    mount --rbind /sys "$racine/sys"
    mount --bind /dev "$racine/dev"
    mkdir -p "$racine/dev/pts" "$racine/dev/shm"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$racine/dev/pts"
    mount --bind "$racine/dev/pts/ptmx" "$racine/dev/ptmx"
    mount -t tmpfs -o mode=1777 shm "$racine/dev/shm"
    mount -t tmpfs -o mode=1777 tmp "$racine/tmp"
    if [ -n "$ecran" ]; then
        mkdir -p "$racine/tmp/.X11-unix"
        mount --bind /tmp/.X11-unix "$racine/tmp/.X11-unix"
    fi
    if [ -n "$garder" ]; then
        parent=$(dirname "$dedans")
        mkdir -p "$racine$parent"
        mount --rbind "$parent" "$racine$parent"
    fi
    exec chroot "$racine" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin ${CI:+CI=$CI} \
        ${ecran:+DISPLAY=$ecran} \
        sh -c "cd \"\$0\" && exec \"\$@\"" "$dedans" "$@"
' sh "$racine" "$dedans" "$garder" "$ecran" "$@" || rc=$?
exit "$rc"
