#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# installation.sh CONSTRUCTION RACINE ATTENDUS
# Installe la construction dans un préfixe vide et compare ce qui y arrive à la liste.
set -eu
construction=$1 racine=$2 attendus=$3

rm -rf "$racine"
cmake --install "$construction" --prefix "$racine" >/dev/null
(cd "$racine" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$racine.obtenus"
LC_ALL=C sort "$attendus" >"$racine.attendus"
if ! diff -u "$racine.attendus" "$racine.obtenus"; then
    echo "ÉCHEC : les fichiers installés ne sont pas ceux attendus (- attendu, + installé)."
    exit 1
fi
echo "$(wc -l <"$racine.obtenus") fichiers installés dans $racine, comme attendu."
