#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Ce que l'on télécharge : velquin.html au plus 500 Ko, et 200 Ko une fois compressé par gzip.
#   poids.sh velquin.html
set -eu
brut=$(wc -c < "$1")
comprime=$(gzip -9c "$1" | wc -c)
echo "velquin.html : $brut octets, $comprime compressé par gzip"
[ "$brut" -le 500000 ] || { echo "plus de 500 000 octets" >&2; exit 1; }
[ "$comprime" -le 200000 ] || { echo "plus de 200 000 octets compressé" >&2; exit 1; }
