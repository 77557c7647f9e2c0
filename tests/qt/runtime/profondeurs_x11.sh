#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# profondeurs_x11.sh VELQUIN
# Sur un Xvfb de chaque profondeur qu'il sait faire : à 8 bits par pixel (une palette), le
# programme refuse l'écran par une phrase et le code 1 ; à 15 bits et plus, sa fenêtre paraît,
# se dessine, et survit à un clic dans « Taux » suivi d'une frappe (c'est le curseur de saisie
# qui tuait le programme à 8 bits).
set -eu
velquin=$1
ici=$(dirname "$0")
# shellcheck source=outils/bac_a_sable.sh
. "$ici/../../../outils/bac_a_sable.sh"
preparer_temp
# Un échec montre aussi ce que le programme a écrit sur sa sortie d'erreur.
journaux="velquin=$temp/erreurs"
unset WAYLAND_DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORM XDG_SESSION_TYPE

# Attend (30 s au plus) que le programme s'arrête ou montre sa fenêtre : « fin » ou « fenetre ».
attendre_issue() {
    issue=""
    for _ in $(seq 300); do
        if ! kill -0 "$programme" 2>/dev/null; then
            issue=fin
            return
        fi
        fenetre=$(xdotool search --onlyvisible --name '^Velquin$' 2>/dev/null | head -n 1) || true
        if [ -n "$fenetre" ]; then
            issue=fenetre
            return
        fi
        sleep 0.1
    done
    echec "$profondeur bits : ni fenêtre ni fin en 30 s"
}

for profondeur in 8 15 16 24 30; do
    demarrer_xvfb "$temp" "1024x768x$profondeur" || echec "pas de serveur X à $profondeur bits"
    "$velquin" 2>"$temp/erreurs" &
    programme=$!
    arreter_a_la_fin "$programme"
    attendre_issue
    if [ "$issue" = fenetre ]; then
        xdotool mousemove --window "$fenetre" 272 109 click 1
        sleep 0.2
        xdotool type --delay 20 "5"
        sleep 0.5
    fi
    if [ "$profondeur" -lt 15 ]; then
        # Une fenêtre à tort : on la laisse mourir du clic, ou on l'arrête.
        for _ in $(seq 20); do kill -0 "$programme" 2>/dev/null || break; sleep 0.1; done
        kill "$programme" 2>/dev/null || true
        code=0
        wait "$programme" 2>/dev/null || code=$?
        [ "$code" -eq 1 ] || echec "$profondeur bits : code $code au lieu de 1"
        attendu="Velquin est un programme graphique : l'affichage X11 « $DISPLAY » n'a que $profondeur bits par pixel, et il en faut au moins 15 pour dessiner la fenêtre."
        [ "$(cat "$temp/erreurs")" = "$attendu" ] || echec "$profondeur bits : message inattendu"
        echo "$profondeur bits : refusé en une phrase, code 1"
    else
        [ "$issue" = fenetre ] || echec "$profondeur bits : le programme s'est arrêté sans fenêtre"
        kill -0 "$programme" 2>/dev/null || echec "$profondeur bits : le programme meurt au clic"
        # Une fenêtre dessinée a plus de deux couleurs (fond, textes, cadres, bouton).
        couleurs=$(import -display "$DISPLAY" -window "$fenetre" png:- | identify -format %k -)
        [ "$couleurs" -gt 2 ] || echec "$profondeur bits : fenêtre de $couleurs couleur(s)"
        kill "$programme"
        wait "$programme" 2>/dev/null || true
        [ ! -s "$temp/erreurs" ] || echec "$profondeur bits : la sortie d'erreur n'est pas vide"
        echo "$profondeur bits : fenêtre dessinée ($couleurs couleurs), clic et frappe dans « Taux »"
    fi
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null || true
done
