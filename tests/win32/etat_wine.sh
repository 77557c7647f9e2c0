# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=sh
# Lu par les essais qui vérifient que rien ne reste dans le préfixe Wine : . etat_wine.sh

# etat_wine FICHIER : les fichiers du préfixe, hors du dossier temporaire de l'utilisateur
# (le désinstalleur s'y copie pour s'effacer, et Windows vide ce dossier au redémarrage), puis
# les clés Software de la machine et de l'utilisateur.
etat_wine() {
    (cd "$WINEPREFIX/drive_c" && find . -path './users/*/Temp' -prune -o -print | LC_ALL=C sort) >"$1"
    for racine in HKLM HKCU; do
        wine reg export "$racine\\Software" "$1.reg" /y >/dev/null
        iconv -f UTF-16LE -t UTF-8 "$1.reg" | tr -d '\r' >>"$1"
    done
    rm -f "$1.reg"
}
