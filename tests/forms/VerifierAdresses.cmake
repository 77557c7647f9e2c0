# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Passe chaque adresse à cmake/AdresseContact.cmake comme la configuration le ferait, et vérifie
# qu'elle est acceptée, ou refusée avec le message français qui nomme le défaut.
#   cmake -DMODULE=.../cmake/AdresseContact.cmake -P VerifierAdresses.cmake

set(echecs 0)

function(verifier cas adresse motif)
  execute_process(COMMAND ${CMAKE_COMMAND} "-DADRESSE=${adresse}" -P ${MODULE}
                  RESULT_VARIABLE code ERROR_VARIABLE erreur OUTPUT_QUIET)
  string(REGEX REPLACE "[ \n]+" " " erreur "${erreur}")
  if(motif STREQUAL "")
    if(NOT code EQUAL 0)
      message(SEND_ERROR "${cas} : refusée à tort : ${erreur}")
    endif()
  elseif(code EQUAL 0)
    message(SEND_ERROR "${cas} : acceptée à tort")
  elseif(NOT erreur MATCHES "${motif}")
    message(SEND_ERROR "${cas} : message inattendu : ${erreur}")
  endif()
endfunction()

string(ASCII 9 tab)
string(ASCII 10 saut)
string(ASCII 127 del)
string(ASCII 194 160 insecable)

verifier("adresse ordinaire" "contact@velquin.fr" "")
verifier("signes permis dans la partie locale" "a.b+c?d&e#f%g@velquin.fr" "")
verifier("lettres accentuées" "élodie@exemple.fr" "")
verifier("vide" "" "est vide")
verifier("blanc" "contact @velquin.fr" "contient une espace")
verifier("espace insécable" "contact${insecable}@velquin.fr" "contient une espace")
verifier("tabulation" "contact${tab}@velquin.fr" "caractère de contrôle")
verifier("saut de ligne" "contact@velquin.fr${saut}Bcc" "caractère de contrôle")
verifier("caractère DEL" "contact${del}@velquin.fr" "caractère de contrôle")
verifier("guillemet" "con\"tact@velquin.fr" "guillemets")
verifier("barre oblique inverse" "con\\tact@velquin.fr" "barres obliques inverses")
verifier("deux arobases" "a@b@velquin.fr" "exactement un « @ », elle en a 2")
verifier("sans arobase" "velquin.fr" "exactement un « @ », elle en a 0")
verifier("rien avant l'arobase" "@velquin.fr" "rien avant")
verifier("pas de domaine" "contact@" "pas de domaine")
verifier("deux destinataires par virgule" "a@velquin.fr,b@velquin.fr" "une seule adresse")
verifier("point-virgule" "a@velquin.fr;b" "une seule adresse")
verifier("nom et chevrons" "Velquin<contact@velquin.fr>" "une seule adresse")
verifier("autre schéma" "javascript:x@velquin.fr" "une seule adresse")
