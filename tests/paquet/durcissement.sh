#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# durcissement.sh DOSSIER VERSION COMPILATIONS ACTIF
# hardening-check sur /usr/bin/velquin tel que le paquet le livre, et les options de
# durcissement sur chacune de nos compilations.
set -eu
dossier=$1 version=$2 compilations=$3 actif=$4
export LC_ALL=C

if [ "$actif" != ON ]; then
    echo "Durcissement absent de cette construction (VELQUIN_DURCISSEMENT=$actif) : test sauté."
    exit 77
fi
deb=$dossier/velquin_${version}_$(dpkg --print-architecture).deb
programme=$dossier/velquin.durci
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/velquin >"$programme"

echec=0
manque() {
    echo "ÉCHEC : $1"
    echec=1
}

# Deux lignes ne peuvent pas réussir ici, quoi qu'on compile. FORTIFY : le programme
# n'appelle memcpy et memmove qu'avec des tailles connues seulement à l'exécution, que
# le compilateur ne peut pas borner ; hardening-check prend cette absence de __*_chk pour
# un non. CET : les fichiers de démarrage de la libc de Debian 12 et 13 (Scrt1.o, crti.o,
# crtn.o) ne portent pas la marque IBT/SHSTK, et l'éditeur de liens la retire alors du
# programme. Ces deux-là sont vérifiées plus bas, à la compilation ; les autres lignes doivent
# réussir. « Branch Protection », que hardening-check montre depuis Debian 13, cherche les
# marques BTI et PAC d'AArch64 : ailleurs, aucun programme n'en porte.
sauter="--nofortify --nocfprotection"
if [ "$(dpkg --print-architecture)" != arm64 ] &&
    hardening-check --help 2>&1 | grep -q -e '--nobranchprotection'; then
    sauter="$sauter --nobranchprotection"
fi
hardening-check --verbose "$programme" || true
# shellcheck disable=SC2086
hardening-check $sauter "$programme" >/dev/null ||
    manque "hardening-check refuse une ligne qu'il sait juger"
# La pile n'est protégée contre le choc que si le compilateur a dû la sonder ; « unknown »
# dit seulement qu'aucune fonction n'en avait besoin.
hardening-check "$programme" | grep -q '^ Stack clash protection: no' &&
    manque "protection contre le choc de pile absente"

# Chaque compilation de nos sources, tests et mesures compris, porte toutes les options.
total=$(grep -c '"command":' "$compilations")
[ "$total" -gt 0 ] || manque "aucune compilation dans $compilations"
for option in -fstack-protector-strong -fstack-clash-protection -fcf-protection \
    -D_FORTIFY_SOURCE=2 -Werror=format-security; do
    avec=$(grep '"command":' "$compilations" | grep -c -- " $option ") || true
    [ "$avec" -eq "$total" ] || manque "$option dans $avec compilations sur $total"
done

[ "$echec" -eq 0 ] || exit 1
echo "Durcissement vérifié sur $programme et sur $total compilations."
