#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# petits_ecrans.sh TST_PETITS_ECRANS
# L'essai des fenêtres sur de vrais serveurs X de plusieurs tailles : un écran de 640 × 480, de
# 320 × 240, de 1024 × 768 à l'échelle 2 (512 × 384 pixels indépendants), de 800 × 400 (A Propos
# y garde sa table mais défile) et de 1024 × 768, où les deux tables tiennent telles quelles.
set -eu
essai=$1
ici=$(dirname "$0")
# shellcheck source=outils/bac_a_sable.sh
. "$ici/../../../outils/bac_a_sable.sh"
preparer_temp
unset WAYLAND_DISPLAY WAYLAND_SOCKET XDG_SESSION_TYPE QT_SCREEN_SCALE_FACTORS
echecs=0
for cas in 640x480:1 320x240:1 1024x768:2 800x400:1 1024x768:1; do
    taille=${cas%:*} echelle=${cas#*:}
    demarrer_xvfb "$temp" "${taille}x24" || exit 1
    echo "== $taille à l'échelle $echelle"
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$echelle "$essai" || echecs=$((echecs + 1))
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null || true
done
[ "$echecs" -eq 0 ]
