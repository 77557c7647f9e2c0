# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=sh
# Ce qu'il faut aux essais, aux captures et aux bancs pour tourner à l'écart de la machine : un
# dossier temporaire retiré à la fin, un serveur X virtuel, un préfixe Wine neuf et les variables
# de Wine. À lire par « . outils/bac_a_sable.sh ».

# echec MESSAGE : l'échec dit sur l'erreur standard, puis la fin de chaque journal de $journaux
# (« nom=fichier » séparés par des blancs, ceux qui existent), et le script s'arrête. Un script
# qui mène toutes ses vérifications avant de conclure pose echecs=0 : l'échec y est compté dans
# $echecs, et le script continue.
echec() {
    printf "ÉCHEC : %s\n" "$*" >&2
    if [ -n "${echecs:-}" ]; then
        echecs=$((echecs + 1))
        return 0
    fi
    for journal in ${journaux:-}; do
        if [ -s "${journal#*=}" ]; then
            tail -n 40 "${journal#*=}" | sed "s/^/${journal%%=*} : /" >&2
        fi
    done
    exit 1
}

# preparer_temp : crée un dossier privé dans $temp et pose le piège qui, à la sortie du
# script, arrête les processus confiés à arreter_a_la_fin puis retire le dossier.
preparer_temp() {
    temp=$(mktemp -d)
    a_arreter=""
    trap finir_temp EXIT
}
arreter_a_la_fin() { # pid
    a_arreter="$a_arreter $1"
}
finir_temp() {
    for pid in $a_arreter; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$temp"
}

# demarrer_xvfb DOSSIER [LxHxPROFONDEUR] : lance Xvfb sur un écran libre (1024x768x24 par
# défaut), l'attend (30 s au plus), exporte DISPLAY et XDG_RUNTIME_DIR=DOSSIER (un dossier de
# mktemp -d, donc privé) et laisse son numéro de processus dans $xvfb ; il est arrêté à la fin
# si preparer_temp a servi, sinon c'est à l'appelant de l'arrêter.
demarrer_xvfb() {
    rm -f "$1/ecran"
    Xvfb -displayfd 3 -screen 0 "${2:-1024x768x24}" -nolisten tcp 3>"$1/ecran" 2>"$1/xvfb.log" &
    xvfb=$!
    a_arreter="${a_arreter:-} $xvfb"
    attente=0
    while [ ! -s "$1/ecran" ]; do
        attente=$((attente + 1))
        if [ "$attente" -gt 300 ] || ! kill -0 "$xvfb" 2>/dev/null; then
            echo "Xvfb ne démarre pas :" >&2
            cat "$1/xvfb.log" >&2
            return 1
        fi
        sleep 0.1
    done
    DISPLAY=":$(cat "$1/ecran")" XDG_RUNTIME_DIR=$1
    export DISPLAY XDG_RUNTIME_DIR
    # Un autre serveur qui s'arrête au même moment peut emporter la prise de ce numéro :
    # l'écran n'est prêt que s'il répond.
    attente=0
    until xdpyinfo >/dev/null 2>&1; do
        attente=$((attente + 1))
        if [ "$attente" -gt 100 ]; then
            echo "Xvfb ne répond pas sur $DISPLAY :" >&2
            cat "$1/xvfb.log" >&2
            return 1
        fi
        sleep 0.1
    done
}

# attendre_fenetre PID : l'identifiant de la fenêtre « Velquin » visible, dans $fenetre, dès
# qu'elle paraît ; échec si le programme s'arrête avant ou si rien ne paraît en 30 s.
attendre_fenetre() {
    fenetre=""
    for _ in $(seq 300); do
        kill -0 "$1" 2>/dev/null || echec "le programme s'est arrêté sans fenêtre"
        fenetre=$(xdotool search --onlyvisible --name '^Velquin$' 2>/dev/null | head -n 1) || true
        [ -n "$fenetre" ] && return 0
        sleep 0.1
    done
    echec "aucune fenêtre « Velquin » montrée en 30 s"
}

# variables_wine [PRÉFIXE] : les variables de chaque lancement de Wine, exportées (et WINEPREFIX
# si PRÉFIXE est donné) : sans menus ni associations sur le bureau de la machine
# (winemenubuilder), sans Mono ni Gecko à proposer (mscoree, mshtml), sans le bavardage de Wine.
variables_wine() {
    if [ $# -gt 0 ]; then
        WINEPREFIX=$1
        export WINEPREFIX
    fi
    WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=;mshtml="
    export WINEDEBUG WINEDLLOVERRIDES
    # Le serveur de l'essai précédent du même préfixe s'éteint 3 s après son dernier client : un
    # client qui s'y connecte à cet instant perd la connexion (« recvmsg: Connection reset by
    # peer »). Il est attendu, et le premier client de cet essai en démarre un neuf.
    wineserver -w
}

# empaqueter CONFIG GÉNÉRATEURS [OPTION...] : cpack de CONFIG (CPackConfig.cmake) dans
# $temp/paquet, après preparer_temp ; sort en montrant le journal de cpack s'il échoue. Laisse la
# version du paquet dans $version.
empaqueter() {
    config_cpack=$1 generateurs=$2
    shift 2
    cpack --config "$config_cpack" -G "$generateurs" -B "$temp/paquet" "$@" \
        >"$temp/cpack.log" 2>&1 || {
        cat "$temp/cpack.log" >&2
        echo "cpack ne fait pas le paquet $generateurs" >&2
        exit 1
    }
    # shellcheck disable=SC2034 # pour l'appelant
    version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$config_cpack")
}

# preparer_wine : après preparer_temp et demarrer_xvfb, un préfixe Wine neuf dans $temp, mis en
# place une fois (une dizaine de secondes), avec les variables de variables_wine. Il se dit
# Windows 10, le plus ancien que l'installeur accepte ; un préfixe neuf de Wine 8 se dit
# Windows 7. Son serveur s'arrête à la sortie, avant que le dossier ne disparaisse.
preparer_wine() {
    variables_wine "$temp/wine"
    trap 'wineserver -k 2>/dev/null || true; finir_temp' EXIT
    wineboot -i >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine' /v Version /t REG_SZ /d win10 /f >/dev/null 2>&1
    wineserver -w
}

# Le premier exemple, tapé comme un utilisateur dans la fenêtre $fenetre (après un lancement) :
# 5 %, 1000 par mois, 20 ans, l'unité restée à Année, puis le bouton pressé et la souris
# écartée. Les centres des zones en pixels, d'après la disposition de Form1 (15 twips le pixel).
taper() { # x y texte
    xdotool mousemove --window "$fenetre" "$1" "$2" click 1
    # Wine donne le focus un peu après le clic.
    sleep 0.2
    xdotool type --delay 20 "$3"
}
taper_premier_exemple() {
    taper 272 109 5
    taper 316 149 1000
    taper 276 181 20
    xdotool mousemove --window "$fenetre" 340 220 click 1
    xdotool mousemove --window "$fenetre" 690 10
    sleep 0.5
}
