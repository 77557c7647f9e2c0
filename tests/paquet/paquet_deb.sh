#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# paquet_deb.sh CONSTRUCTION DOSSIER ATTENDUS
# Builds the Debian package with CPack, reads its control fields and contents, and asks apt
# whether it would install here. Installs nothing.
set -eu
construction=$1 dossier=$2 attendus=$3
export LC_ALL=C

rm -rf "$dossier"
cpack -G DEB --config "$construction/CPackConfig.cmake" -B "$dossier" >"$dossier.journal" 2>&1 || {
    cat "$dossier.journal"
    exit 1
}
deb=$(cd "$dossier" && pwd)/velquin_1.0.0.0_$(dpkg --print-architecture).deb
[ -f "$deb" ] || {
    echo "ÉCHEC : pas de $deb ; CPack a produit :"
    ls "$dossier"
    exit 1
}

echec=0
manque() {
    echo "ÉCHEC : $1"
    echec=1
}

champ() { dpkg-deb -f "$deb" "$1"; }
[ "$(champ Package)" = velquin ] || manque "Package: $(champ Package)"
[ "$(champ Version)" = 1.0.0.0 ] || manque "Version: $(champ Version)"
depends=$(champ Depends)
echo "Depends: $depends"
# Found in the binary by dpkg-shlibdeps, so each comes with a minimum version.
for bibliotheque in libc6 libstdc++6 libqt6core6 libqt6widgets6; do
    echo ", $depends," | grep -q ", $bibliotheque (>= [^)]*)," || manque "$bibliotheque absent de Depends"
done
echo ", $depends," | grep -q ", fonts-liberation2," || manque "fonts-liberation2 absent de Depends"

# Files only, as dpkg-deb lists them: "-rwxr-xr-x root/root 14736 date heure ./usr/bin/velquin".
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | sort >"$dossier/contenu"
sort "$attendus" >"$dossier/attendus"
diff -u "$dossier/attendus" "$dossier/contenu" || manque "contenu du paquet (- attendu, + dans le paquet)"
dpkg-deb --contents "$deb" | grep -q '^-rwxr-xr-x root/root .* \./usr/bin/velquin$' ||
    manque "/usr/bin/velquin n'est pas un exécutable à root"
if dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/velquin >"$dossier/velquin" 2>/dev/null; then
    file -b "$dossier/velquin" | grep -q ', stripped' ||
        manque "/usr/bin/velquin n'est pas allégé : $(file -b "$dossier/velquin")"
    # Only system libraries: a search path of its own is what Debian's checks flag.
    ! readelf -d "$dossier/velquin" | grep -q -e RPATH -e RUNPATH ||
        manque "/usr/bin/velquin garde un chemin de recherche de bibliothèques"
fi

if simulation=$(apt-get install --simulate "$deb" 2>&1); then
    echo "$simulation" | grep -q -e '^Inst velquin ' -e 'velquin is already the newest version' ||
        manque "apt n'installerait pas velquin : $simulation"
else
    manque "apt-get install --simulate ne se résout pas : $simulation"
fi

[ "$echec" -eq 0 ] || exit 1
echo "$deb : contenu et dépendances attendus, installable ici."
