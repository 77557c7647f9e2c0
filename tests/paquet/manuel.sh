#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# manuel.sh RACINE VERSION ADRESSE VELQUIN
# Les deux pages de manuel installées : sans remarque de mandoc ni de man, rendues avec
# la version et l'adresse de la construction, et chacune nomme toutes les options que
# « velquin --help » donne.
set -eu
racine=$1 version=$2 adresse=$3 velquin=$4
export LC_ALL=C.UTF-8 MANWIDTH=80

# L'aide s'affiche sans affichage graphique. Toute option qu'elle nomme, en tête de ligne ou
# dans une phrase (« --platform »), un tiret ou deux puis une lettre ; « 2,5E-2 » n'en est pas.
aide=$(env -u DISPLAY -u WAYLAND_DISPLAY "$velquin" --help)
options=$(echo "$aide" | grep -o -E '(^|[ (,])--?[A-Za-z][A-Za-z-]*' | sed 's/^[ (,]//' | sort -u)
[ -n "$options" ] || { echo "ÉCHEC : aucune option lue dans l'aide :"; echo "$aide"; exit 1; }

echec=0
manque() {
    echo "ÉCHEC : $1"
    echec=1
}

# Des mots que l'anglais coupe autrement (« vi‐en‐nent », « mod‐i‐fi‐ca‐tion », « cal‐culer »),
# ajoutés à la fin de la page française sur des lignes d'un caractère : chacun y montre toutes
# ses coupures, qui doivent être celles des motifs français.
coupures() { # PAGE
    attendu="viennent mo-di-fi-ca-tion cal-cu-ler"
    obtenu=$({
        zcat "$1"
        printf '.PP\nDEBUT\n.PP\n.ll 1n\n%s\n.PP\n.ll\nFIN\n' "$(echo "$attendu" | tr -d -)"
    } | man -l - 2>/dev/null | sed 's/^ *//; s/ *$//' | sed -n '/^DEBUT$/,/^FIN$/p' |
        awk '/^(DEBUT|FIN|)$/ { next }
             { if (sub(/‐$/, "-")) { mot = mot $0 } else { printf "%s%s", sep, mot $0; sep = " "; mot = "" } }')
    [ "$obtenu" = "$attendu" ] || manque "coupures de $1 : « $obtenu » au lieu de « $attendu »"
}

for page in "$racine/share/man/man1/velquin.1.gz" "$racine/share/man/fr/man1/velquin.1.gz"; do
    [ -f "$page" ] || {
        manque "$page n'est pas installée"
        continue
    }
    remarques=$(zcat "$page" | mandoc -Tlint 2>&1) || true
    [ -z "$remarques" ] || manque "mandoc -Tlint sur $page :
$remarques"
    remarques=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || true
    [ -z "$remarques" ] || manque "man --warnings sur $page :
$remarques"
    if rendu=$(man -l "$page" 2>&1); then
        # Les messages du programme, mot pour mot, et ce que la construction y a mis.
        for texte in "Velquin $version" "$adresse" "Taux illisible" "Mensualité illisible" \
            "Durée illisible" "Taux ambigu" "Mensualité ambiguë" "Durée ambiguë" \
            "Taux impossible" "Résultat trop grand" "--version" "--help" \
            "-platform" "-qwindowgeometry"; do
            echo "$rendu" | grep -q -F -- "$texte" || manque "« $texte » absent de $page"
        done
        # Où paraissent les messages, et ce que -reverse change : des phrases, que le rendu peut
        # couper en fin de ligne.
        case $page in
        */fr/*) sens="se lisent de gauche à droite" ;;
        *) sens="reads from left to right" ;;
        esac
        suivi=$(echo "$rendu" | tr '\n' ' ' | tr -s ' ')
        for texte in "« Je peux emprunter la somme de »" "« Coût total des intérêts »" "$sens"; do
            echo "$suivi" | grep -q -F -- "$texte" || manque "$texte : absent de $page"
        done
        for option in $options; do
            echo "$rendu" | grep -q -e "^ *$option\b" -e "[ ,(]$option\b" ||
                manque "l'option $option de --help absente de $page"
        done
        # L'adresse se lit sur tout terminal : hors des liens OSC 8, que groff 1.23 écrit pour .MT
        # et que seuls certains terminaux savent suivre, le lien n'y montrant que son texte.
        esc=$(printf '\033')
        clair=$(MAN_KEEP_FORMATTING=1 man -l "$page" 2>/dev/null |
            sed "s/${esc}]8;[^${esc}]*${esc}\\\\//g; s/${esc}\[[0-9;]*m//g")
        echo "$clair" | grep -q -F -- "$adresse" ||
            manque "« $adresse » ne se lit que dans un lien OSC 8 dans $page"
        zcat "$page" | grep -q '@[A-Z_]*@' && manque "variable non remplacée dans $page"
        case $page in */fr/*) coupures "$page" ;; esac
    else
        manque "man -l $page : $rendu"
    fi
done

[ "$echec" -eq 0 ] || exit 1
echo "Pages de manuel anglaise et française rendues, sans remarque."
