#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# paquet_deb.sh CONSTRUCTION DOSSIER ATTENDUS VERSION
# Construit le paquet Debian avec CPack, le fait juger par lintian, puis vérifie ce que
# lintian ne sait pas : la version, les champs voulus, le contenu exact, la licence, et
# qu'apt l'installerait ici. N'installe rien.
set -eu
construction=$1 dossier=$2 attendus=$3 version=$4
export LC_ALL=C

rm -rf "$dossier"
cpack -G DEB --config "$construction/CPackConfig.cmake" -B "$dossier" >"$dossier.journal" 2>&1 || {
    cat "$dossier.journal"
    exit 1
}
deb=$(cd "$dossier" && pwd)/velquin_${version}_$(dpkg --print-architecture).deb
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

# Sans aucune dérogation ; les remarques pédantes sont montrées sans faire échouer.
root=""
[ "$(id -u)" -eq 0 ] && root=--allow-root
# shellcheck disable=SC2086
if ! lintian $root --pedantic --fail-on error,warning "$deb" >"$dossier/lintian" 2>&1; then
    manque "lintian refuse le paquet :"
    cat "$dossier/lintian"
elif [ -s "$dossier/lintian" ]; then
    echo "Remarques de lintian, ni erreurs ni avertissements :"
    cat "$dossier/lintian"
else
    echo "lintian --pedantic : aucune remarque."
fi

champ() { dpkg-deb -f "$deb" "$1"; }
[ "$(champ Package)" = velquin ] || manque "Package: $(champ Package)"
[ "$(champ Version)" = "$version" ] || manque "Version: $(champ Version) au lieu de $version"
[ "$(champ Section)" = math ] || manque "Section: $(champ Section)"
[ "$(champ Recommends)" = "qt6-translations-l10n, qt6-wayland" ] || manque "Recommends: $(champ Recommends)"
depends=$(champ Depends)
echo "Depends: $depends"
# Trouvées dans le programme par dpkg-shlibdeps, donc chacune avec sa version minimale, sous le
# nom du paquet qui porte la bibliothèque ici : Debian 13 a renommé libqt6core6 en libqt6core6t64
# (time_t sur 64 bits).
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for fichier in libstdc++.so.6 libQt6Core.so.6 libQt6Widgets.so.6; do
    bibliotheque=$(dpkg-query -S "/usr/lib/$multiarch/$fichier" 2>/dev/null | sed 's/[:,].*//' | sort -u)
    [ "$(echo "$bibliotheque" | wc -w)" -eq 1 ] || {
        manque "$fichier porté ici par « $bibliotheque » au lieu d'un seul paquet"
        continue
    }
    echo ", $depends," | grep -q ", $bibliotheque (>= [^)]*)," || manque "$bibliotheque absent de Depends"
done
echo ", $depends," | grep -q ", fonts-liberation2," || manque "fonts-liberation2 absent de Depends"

# Les fichiers seuls, tels que dpkg-deb les liste : « -rwxr-xr-x root/root 14736 date heure ./usr/bin/velquin ».
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | sort >"$dossier/contenu"
sort "$attendus" >"$dossier/attendus"
diff -u "$dossier/attendus" "$dossier/contenu" || manque "contenu du paquet (- attendu, + dans le paquet)"

# La licence du programme, et celle des métadonnées à part.
if dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/velquin/copyright >"$dossier/copyright" 2>/dev/null; then
    awk 'BEGIN { RS = ""; FS = "\n" } $1 == "Files: *" { print $3 }' "$dossier/copyright" |
        grep -q -x 'License: GPL-3.0-or-later' || manque "copyright : « Files: * » n'est pas sous GPL-3.0-or-later"
    awk 'BEGIN { RS = ""; FS = "\n" } $1 ~ /^Files: .*metainfo/ { print $3 }' "$dossier/copyright" |
        grep -q -x 'License: CC0-1.0' || manque "copyright : les métadonnées AppStream ne sont pas sous CC0-1.0"
else
    manque "pas de /usr/share/doc/velquin/copyright"
fi

if simulation=$(apt-get install --simulate "$deb" 2>&1); then
    echo "$simulation" | grep -q -e '^Inst velquin ' -e 'velquin is already the newest version' ||
        manque "apt n'installerait pas velquin : $simulation"
else
    manque "apt-get install --simulate ne se résout pas : $simulation"
fi

[ "$echec" -eq 0 ] || exit 1
echo "$deb : accepté par lintian, contenu, licence et dépendances attendus, installable ici."
