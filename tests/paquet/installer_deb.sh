#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# installer_deb.sh DOSSIER ATTENDUS ACTIF VERSION
# Sur la machine d'intégration seulement (root et CI=true) : installe le paquet fait par
# paquet_deb.sh, lance le programme installé sous un Xvfb à lui, voit sa fenêtre, la ferme,
# retire le paquet et vérifie qu'il n'en reste rien.
set -eu
dossier=$1 attendus=$2 actif=$3 version=$4
export LC_ALL=C DEBIAN_FRONTEND=noninteractive

if [ "$actif" != ON ]; then
    echo "Installation réelle sautée : VELQUIN_ESSAI_INSTALLATION vaut $actif dans cette construction."
    exit 77
fi
if [ "$(id -u)" -ne 0 ] || [ "${CI:-}" != true ]; then
    echo "Installation réelle sautée : elle n'a lieu qu'en root avec CI=true, sur la machine d'intégration."
    exit 77
fi
deb=$(cd "$dossier" && pwd)/velquin_${version}_$(dpkg --print-architecture).deb
id=$(sed -n 's|^share/applications/\(.*\)\.desktop$|\1|p' "$attendus")

installe() { dpkg-query -W -f='${Status}' velquin 2>/dev/null | grep -q 'install ok installed'; }

travail=$(mktemp -d)
xvfb="" programme="" a_retirer=""
nettoyer() {
    if [ -n "$programme" ]; then kill "$programme" 2>/dev/null || true; fi
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    # Un échec à mi-chemin ne doit pas laisser le paquet sur la machine.
    if [ -n "$a_retirer" ] && installe; then
        apt-get remove --purge -y -qq velquin >/dev/null 2>&1 || true
    fi
    rm -rf "$travail"
}
trap nettoyer EXIT

if installe; then
    echo "Un velquin était déjà installé ; il est retiré d'abord."
    apt-get remove --purge -y -qq velquin
fi

a_retirer=1
apt-get install -y -qq "$deb"
installe || {
    echo "ÉCHEC : velquin n'est pas installé après apt-get install"
    exit 1
}
[ "$(dpkg-query -W -f='${Version}' velquin)" = "$version" ] || {
    echo "ÉCHEC : version installée $(dpkg-query -W -f='${Version}' velquin)"
    exit 1
}
commande=$(sed -n 's/^Exec=//p' "/usr/share/applications/$id.desktop")
[ "$(PATH=/usr/bin:/bin command -v "$commande")" = /usr/bin/velquin ] || {
    echo "ÉCHEC : Exec=$commande ne lance pas /usr/bin/velquin"
    exit 1
}

# shellcheck source=outils/bac_a_sable.sh

. "$(dirname "$0")/../../outils/bac_a_sable.sh"
demarrer_xvfb "$travail" || { echo "ÉCHEC : pas de serveur X"; exit 1; }

/usr/bin/velquin >"$travail/velquin.journal" 2>&1 &
programme=$!
if ! fenetre=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velquin$' | head -n 1) ||
    [ -z "$fenetre" ]; then
    echo "ÉCHEC : pas de fenêtre « Velquin » affichée en 30 s"
    cat "$travail/velquin.journal"
    exit 1
fi
[ "$(xdotool getwindowpid "$fenetre")" = "$programme" ] || {
    echo "ÉCHEC : la fenêtre « Velquin » n'est pas celle du programme installé"
    exit 1
}
echo "Fenêtre « Velquin » affichée par /usr/bin/velquin (pid $programme)."

kill "$programme"
i=0
while kill -0 "$programme" 2>/dev/null; do
    i=$((i + 1))
    [ "$i" -le 100 ] || {
        echo "ÉCHEC : velquin ne se ferme pas"
        exit 1
    }
    sleep 0.1
done
programme=""

apt-get remove --purge -y -qq velquin
a_retirer=""
reste=""
installe && reste="$reste paquet"
dpkg-query -W -f='${Status}\n' velquin 2>/dev/null | grep -v -q -e '^$' -e 'not-installed' && reste="$reste état:$(dpkg-query -W -f='${Status}' velquin)"
while read -r f; do
    [ -e "/usr/$f" ] && reste="$reste /usr/$f"
done <"$attendus"
[ -d /usr/share/doc/velquin ] && reste="$reste /usr/share/doc/velquin"
if [ -n "$reste" ]; then
    echo "ÉCHEC : il reste après apt-get remove --purge :$reste"
    exit 1
fi
echo "Paquet installé, lancé, retiré ; il n'en reste rien."
