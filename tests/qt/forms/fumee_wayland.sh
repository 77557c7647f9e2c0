#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Velquin en client Wayland : un weston sans écran à lui, aucun DISPLAY. Le programme doit y
# trouver son affichage de lui-même et y ouvrir sa fenêtre « Velquin » ; la trace du protocole
# (WAYLAND_DEBUG=client) montre le titre qu'il donne à sa fenêtre.
#   fumee_wayland.sh CHEMIN_DE_VELQUIN
set -eu
velquin=$1
ici=$(dirname "$0")

command -v weston >/dev/null || { echo "weston absent : essai sauté"; exit 77; }


# shellcheck source=outils/bac_a_sable.sh
. "$ici/../../../outils/bac_a_sable.sh"
preparer_temp
chmod 700 "$temp"
journaux="weston=$temp/weston.log velquin=$temp/velquin.log"

prise="velquin-essai"
XDG_RUNTIME_DIR=$temp weston --backend=headless-backend.so --socket="$prise" --idle-time=0 \
    >"$temp/weston.log" 2>&1 &
arreter_a_la_fin $!
for _ in $(seq 100); do
    [ -S "$temp/$prise" ] && break
    sleep 0.1
done
[ -S "$temp/$prise" ] || echec "weston n'ouvre pas sa prise en 10 s"

env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$temp" WAYLAND_DISPLAY="$prise" \
    WAYLAND_DEBUG=client "$velquin" >"$temp/velquin.log" 2>&1 &
programme=$!
arreter_a_la_fin "$programme"

for _ in $(seq 200); do
    grep -q 'set_title("Velquin")' "$temp/velquin.log" && break
    kill -0 "$programme" 2>/dev/null || echec "le programme s'est arrêté sans fenêtre"
    sleep 0.1
done
grep -q 'set_title("Velquin")' "$temp/velquin.log" || echec "aucune fenêtre « Velquin » en 20 s"
sleep 0.5
kill -0 "$programme" 2>/dev/null || echec "le programme s'arrête juste après sa fenêtre"
echo "fenêtre « Velquin » ouverte en client Wayland, sans DISPLAY"
