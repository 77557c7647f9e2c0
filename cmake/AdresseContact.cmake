# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# velquin_verifier_adresse(adresse) : arrête la configuration sauf pour une seule boîte aux
# lettres simple. La valeur finit dans une chaîne C++, un lien mailto: et les manuels.
#
# S'emploie aussi seul :  cmake -DADRESSE=contact@velquin.fr -P cmake/AdresseContact.cmake

function(velquin_verifier_adresse adresse)
  set(debut "L'adresse de contact « ${adresse} » est refusée")
  set(conseil "Donnez une adresse simple, par exemple -DVELQUIN_ADRESSE_CONTACT=contact@velquin.fr")

  if(adresse STREQUAL "")
    message(FATAL_ERROR "L'adresse de contact est vide. ${conseil}.")
  endif()

  # Une chaîne CMake ne contient pas de NUL ; les autres caractères de contrôle, DEL compris,
  # sont donnés par leur code.
  string(ASCII 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29
               30 31 127 controles)
  if(adresse MATCHES "[${controles}]")
    message(FATAL_ERROR "${debut} : elle contient un caractère de contrôle. ${conseil}.")
  endif()

  string(ASCII 194 160 insecable)
  string(ASCII 226 128 175 fine_insecable)
  if(adresse MATCHES "[ ]" OR adresse MATCHES "${insecable}" OR adresse MATCHES "${fine_insecable}")
    message(FATAL_ERROR "${debut} : elle contient une espace. ${conseil}.")
  endif()

  if(adresse MATCHES "[\"\\\\]")
    message(FATAL_ERROR "${debut} : les guillemets et les barres obliques inverses n'y ont pas leur place. ${conseil}.")
  endif()

  # Un nom affiché, une liste ou une partie locale entre guillemets ne sont pas une boîte simple.
  if(adresse MATCHES "[][<>(),;:]")
    message(FATAL_ERROR "${debut} : une seule adresse, sans nom ni crochets ni virgules ni deux-points ni points-virgules. ${conseil}.")
  endif()

  string(REGEX MATCHALL "@" arobases "${adresse}")
  list(LENGTH arobases nombre)
  if(NOT nombre EQUAL 1)
    message(FATAL_ERROR "${debut} : il faut exactement un « @ », elle en a ${nombre}. ${conseil}.")
  endif()

  if(adresse MATCHES "^@")
    message(FATAL_ERROR "${debut} : rien avant le « @ ». ${conseil}.")
  endif()
  if(adresse MATCHES "@$")
    message(FATAL_ERROR "${debut} : pas de domaine après le « @ ». ${conseil}.")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  velquin_verifier_adresse("${ADRESSE}")
endif()
