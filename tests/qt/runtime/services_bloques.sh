#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# services_bloques.sh VELQUIN
# Sous un Xvfb à lui, des services de bureau qui acceptent la connexion et ne répondent jamais :
# le gestionnaire de session (SESSION_MANAGER), le bus de session (celui de XDG_RUNTIME_DIR,
# puis DBUS_SESSION_BUS_ADDRESS par chemin ou par nom abstrait), puis les deux. La fenêtre doit paraître quand même, la
# sortie d'erreur rester vide, et le programme se fermer.
set -eu
velquin=$1
ici=$(dirname "$0")
# shellcheck source=outils/bac_a_sable.sh
. "$ici/../../../outils/bac_a_sable.sh"
preparer_temp
# Un échec montre aussi ce que le programme a écrit sur sa sortie d'erreur.
journaux="velquin=$temp/erreurs"
unset WAYLAND_DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORM XDG_SESSION_TYPE AT_SPI_BUS_ADDRESS
demarrer_xvfb "$temp" || echec "pas de serveur X"

# Le bus que libdbus prend sans DBUS_SESSION_BUS_ADDRESS : celui de XDG_RUNTIME_DIR.
mkdir -m 700 "$temp/muet" "$temp/prises"
# Des prises qui acceptent toute connexion et la gardent ouverte sans jamais rien écrire.
abstraite="velquin-essai-bus-$$"
/usr/bin/python3 -c '
import select, socket, sys
ecoutes = []
for nom in sys.argv[1:]:
    prise = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    prise.bind(nom.replace("@", "\0", 1))
    prise.listen(16)
    ecoutes.append(prise)
print(flush=True)
gardees = []
while True:
    for prise in select.select(ecoutes, [], [])[0]:
        gardees.append(prise.accept()[0])
' "$temp/prises/ice" "$temp/prises/bus" "@$abstraite" "$temp/muet/bus" >"$temp/muettes" &
arreter_a_la_fin $!
for _ in $(seq 100); do [ -s "$temp/muettes" ] && break; sleep 0.1; done
[ -s "$temp/muettes" ] || echec "les prises muettes ne s'ouvrent pas"

session="local/$(uname -n):$temp/prises/ice"
# ouvrir NOM VARIABLE=valeur... : la fenêtre paraît (30 s au plus), puis le programme s'arrête.
ouvrir() {
    nom=$1
    shift
    debut=$(date +%s%N)
    env "$@" "$velquin" 2>"$temp/erreurs" &
    programme=$!
    arreter_a_la_fin "$programme"
    attendre_fenetre "$programme"
    ms=$((($(date +%s%N) - debut) / 1000000))
    kill "$programme"
    wait "$programme" 2>/dev/null || true
    [ ! -s "$temp/erreurs" ] || echec "$nom : la sortie d'erreur n'est pas vide"
    echo "$nom : fenêtre en $ms ms"
}

ouvrir "gestionnaire de session muet" SESSION_MANAGER="$session"
ouvrir "bus de XDG_RUNTIME_DIR muet" XDG_RUNTIME_DIR="$temp/muet"
ouvrir "bus de session muet" DBUS_SESSION_BUS_ADDRESS="unix:path=$temp/prises/bus"
ouvrir "bus de session abstrait muet" DBUS_SESSION_BUS_ADDRESS="unix:abstract=$abstraite"
ouvrir "bus mort puis bus muet" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$temp/prises/rien;unix:path=$temp/prises/bus,guid=0123456789abcdef"
ouvrir "les deux muets" SESSION_MANAGER="$session" DBUS_SESSION_BUS_ADDRESS="unix:path=$temp/prises/bus"
