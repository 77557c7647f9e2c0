#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# messages_x11.sh VELQUIN
# Sous un Xvfb à lui : tout ce que le programme écrit sur la sortie d'erreur est français, qu'un
# serveur X refuse le client, qu'une session Wayland morte précède X11, que XDG_RUNTIME_DIR
# manque ou que le serveur disparaisse sous la fenêtre.
set -eu
velquin=$1
ici=$(dirname "$0")
# shellcheck source=outils/bac_a_sable.sh
. "$ici/../../../outils/bac_a_sable.sh"
preparer_temp
journaux="velquin=$temp/erreurs"
unset WAYLAND_DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORM XDG_SESSION_TYPE
demarrer_xvfb "$temp" || echec "pas de serveur X"

# ouvrir NOM : lance le programme, attend sa fenêtre, l'arrête ; sa sortie d'erreur doit être vide.
ouvrir() {
    "$velquin" 2>"$temp/erreurs" &
    programme=$!
    arreter_a_la_fin "$programme"
    attendre_fenetre "$programme"
    kill "$programme"
    wait "$programme" 2>/dev/null || true
    [ ! -s "$temp/erreurs" ] || echec "$1 : la sortie d'erreur n'est pas vide"
}

(WAYLAND_DISPLAY=wayland-morte XDG_SESSION_TYPE=wayland ouvrir "Wayland mort puis X11")
(unset XDG_RUNTIME_DIR && ouvrir "sans XDG_RUNTIME_DIR")
(unset XDG_RUNTIME_DIR && WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland \
    ouvrir "Wayland sans XDG_RUNTIME_DIR puis X11")

# Le serveur disparaît sous la fenêtre : une phrase, le code 1.
"$velquin" 2>"$temp/erreurs" &
programme=$!
arreter_a_la_fin "$programme"
attendre_fenetre "$programme"
kill "$xvfb"
code=0
wait "$programme" || code=$?
[ "$code" -eq 1 ] || echec "serveur perdu : code $code au lieu de 1"
attendu="Velquin : la connexion à l'affichage X11 est perdue ; le programme s'arrête."
[ "$(cat "$temp/erreurs")" = "$attendu" ] || echec "serveur perdu : message inattendu"

# Un serveur à cookie, et un client sans lui : l'affichage refuse, et le dit.
# Le serveur lit tous les cookies du fichier, quel que soit leur écran.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
xauth -q -f "$temp/cookie" add :0 . "$cookie" 2>/dev/null
Xvfb -displayfd 3 -auth "$temp/cookie" -nolisten tcp 3>"$temp/ecran2" 2>"$temp/xvfb2.log" &
arreter_a_la_fin $!
for _ in $(seq 300); do [ -s "$temp/ecran2" ] && break; sleep 0.1; done
ecran2=":$(cat "$temp/ecran2")"
xauth -q -f "$temp/cookie" add "$ecran2" . "$cookie"
XAUTHORITY=$temp/cookie xdpyinfo -display "$ecran2" >/dev/null 2>&1 ||
    echec "le serveur à cookie ne répond pas à son cookie"
code=0
XAUTHORITY=/dev/null DISPLAY=$ecran2 "$velquin" 2>"$temp/erreurs" || code=$?
[ "$code" -eq 1 ] || echec "affichage qui refuse : code $code au lieu de 1"
attendu="Velquin est un programme graphique : l'affichage X11 « $ecran2 » a refusé la connexion."
[ "$(cat "$temp/erreurs")" = "$attendu" ] || echec "affichage qui refuse : message inattendu"
echo "Sortie d'erreur française : Wayland mort, sans XDG_RUNTIME_DIR, serveur perdu, refus."
