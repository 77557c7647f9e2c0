#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Velquin sur un vrai serveur X : démarre Xvfb, lance le programme comme un bureau le ferait
# (sans -platform, avec deux options de Qt), attend (borné) sa fenêtre « Velquin » montrée en
# 700 x 319 là où -qwindowgeometry la place, lit son arbre sur le bus d'accessibilité (A Propos
# ouverte puis refermée par les actions de ses boutons), la ferme, et attend la fin du
# programme. C'est ce test qui voit un greffon de plateforme ou une bibliothèque absents.
#   fumee.sh CHEMIN_DE_VELQUIN CHEMIN_DE_FERMER_FENETRE
set -eu
velquin=$1 fermer=$2
ici=$(dirname "$0")

# Un bus de session à lui, pour que le lecteur d'accessibilité ne lise que ce Velquin-là.
lanceur=/usr/libexec/at-spi-bus-launcher
if [ -z "${VELQUIN_FUMEE_BUS:-}" ] && command -v dbus-run-session >/dev/null && [ -x "$lanceur" ] &&
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    VELQUIN_FUMEE_BUS=1 exec dbus-run-session -- sh "$0" "$@"
fi


# shellcheck source=outils/bac_a_sable.sh
. "$ici/../../../outils/bac_a_sable.sh"
preparer_temp
journaux="velquin=$temp/velquin.log"
demarrer_xvfb "$temp" || echec "pas de serveur X"

if [ -n "${VELQUIN_FUMEE_BUS:-}" ]; then
    "$lanceur" --launch-immediately 2>"$temp/bus.log" &
    arreter_a_la_fin $!
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON
fi

"$velquin" -style Fusion -qwindowgeometry +40+30 >"$temp/velquin.log" 2>&1 &
programme=$!
arreter_a_la_fin "$programme"

attendre_fenetre "$programme"

infos=$(xwininfo -id "$fenetre")
valeur() { echo "$infos" | sed -n "s/^ *$1: *//p"; }
largeur=$(valeur Width) hauteur=$(valeur Height)
[ "${largeur}x${hauteur}" = 700x319 ] || echec "zone cliente de ${largeur}x${hauteur}, pas 700x319"
echo "$infos" | grep -q 'Map State: IsViewable' || echec "fenêtre non affichée"
# Sans gestionnaire de fenêtres, la position demandée à Qt est celle de la fenêtre.
position="$(valeur 'Absolute upper-left X'),$(valeur 'Absolute upper-left Y')"
[ "$position" = 40,30 ] || echec "fenêtre en $position : -qwindowgeometry +40+30 n'est pas arrivé à Qt"

if [ -n "${VELQUIN_FUMEE_BUS:-}" ]; then
    timeout 60 /usr/bin/python3 "$ici/lire_atspi.py" || echec "lecture par le bus d'accessibilité"
else
    echo "bus d'accessibilité indisponible (dbus-run-session, at-spi2-core, python3-pyatspi) : lecture sautée"
fi

"$fermer" "$fenetre" || echec "impossible d'envoyer la fermeture"
for _ in $(seq 100); do
    kill -0 "$programme" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$programme" 2>/dev/null && echec "le programme tourne encore 10 s après la fermeture"
code=0
wait "$programme" || code=$?
[ "$code" -eq 0 ] || echec "le programme finit avec le code $code"
echo "fenêtre Velquin de ${largeur}x${hauteur} montrée en $position puis fermée"
