#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# icone_fenetre.sh VELQUIN DESSIN.xpm...
# Sous Xvfb, à l'échelle 1 puis 2, l'icône que la fenêtre principale donne au bureau
# (_NET_WM_ICON, lue par xprop) : exactement les dessins donnés, chacun pixel pour pixel, sans
# agrandissement ni réduction ; et, vu par xtrace entre le programme et le serveur, la propriété
# envoyée une seule fois avant que la fenêtre paraisse.
set -eu
velquin=$1
shift
ici=$(dirname "$0")
# shellcheck source=outils/bac_a_sable.sh
. "$ici/../../outils/bac_a_sable.sh"
preparer_temp
journaux="velquin=$temp/velquin.log"
demarrer_xvfb "$temp" || echec "pas de serveur X"

# Les dessins attendus dans l'ordre de la propriété : largeur, hauteur, puis chaque pixel en
# ARGB décimal, un nombre par ligne.
python3 - "$@" >"$temp/attendue" <<'FIN'
import re, sys
for chemin in sys.argv[1:]:
    lignes = re.findall(r'"((?:[^"\\]|\\.)*)"', open(chemin).read())
    largeur, hauteur, ncouleurs, cpp = map(int, lignes[0].split()[:4])
    couleurs = {}
    for ligne in lignes[1:1 + ncouleurs]:
        code, valeur = ligne[:cpp], ligne[cpp:].split()[-1]
        couleurs[code] = 0 if valeur.lower() == "none" else 0xFF000000 | int(valeur[1:], 16)
    print(largeur); print(hauteur)
    for rangee in lignes[1 + ncouleurs:1 + ncouleurs + hauteur]:
        for x in range(largeur):
            print(couleurs[rangee[x * cpp:(x + 1) * cpp]])
FIN

for echelle in 1 2; do
    QT_SCALE_FACTOR=$echelle "$velquin" -platform xcb >"$temp/velquin.log" 2>&1 &
    programme=$!
    arreter_a_la_fin "$programme"
    attendre_fenetre "$programme"
    xprop -len 100000000 -notype -format _NET_WM_ICON 32c -id "$fenetre" _NET_WM_ICON >"$temp/icone"
    sed 's/^_NET_WM_ICON = //; s/, /\n/g' "$temp/icone" | grep . >"$temp/lue"
    tailles=$(awk 'reste == 0 { if (!l) { l = $1; next } printf "%sx%s ", l, $1; reste = l * $1; l = 0; next }
                   { reste-- }' "$temp/lue")
    cmp -s "$temp/attendue" "$temp/lue" ||
        echec "à l'échelle $echelle, _NET_WM_ICON (tailles « $tailles») n'est pas fait des dessins donnés"
    kill "$programme"
    wait "$programme" 2>/dev/null || true
done

# Les requêtes X du programme jusqu'à sa fenêtre affichée, relayées par xtrace sur un écran libre.
# xtrace n'écoute que sur la prise /tmp/.X11-unix/Xn, sans verrou ni prise abstraite : un Xvfb
# lancé à côté (-displayfd prend le plus petit numéro libre) prendrait son numéro, et le client,
# qui essaie la prise abstraite d'abord, irait à ce serveur-là. D'où un numéro loin des leurs,
# libre aussi parmi les prises abstraites (communes à toutes les racines de la machine), et
# réservé par un verrou comme en pose un serveur X, au nom de ce script.
relais=$((100 + $$ % 400))
while grep -q "@/tmp/.X11-unix/X$relais\$" /proc/net/unix || [ -e "/tmp/.X11-unix/X$relais" ] ||
    ! (set -C && printf '%10d\n' $$ >"/tmp/.X$relais-lock") 2>/dev/null; do
    relais=$((relais + 1))
done
trap 'rm -f "/tmp/.X$relais-lock"; finir_temp' EXIT
xtrace -n -d "$DISPLAY" -D ":$relais" -o "$temp/requetes" -- "$velquin" -platform xcb \
    >"$temp/velquin.log" 2>&1 &
relai=$!
arreter_a_la_fin "$relai"
programme=""
for _ in $(seq 50); do
    programme=$(pgrep -n -P "$relai" || true)
    [ -n "$programme" ] && break
    sleep 0.1
done
[ -n "$programme" ] || echec "xtrace n'a pas lancé le programme"
arreter_a_la_fin "$programme"
attendre_fenetre "$programme"
envois=$(grep -c 'ChangeProperty.*property=[^ ]*("_NET_WM_ICON")' "$temp/requetes" || true)
[ "$envois" -eq 1 ] || echec "_NET_WM_ICON envoyée $envois fois au lieu d'une"
echo "_NET_WM_ICON aux échelles 1 et 2 : ${tailles}des dessins donnés, envoyée une fois."
