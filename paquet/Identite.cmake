# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Qui est le programme pour le bureau et pour Debian ; lu par paquet/ et par ses tests.
set(VELQUIN_ID fr.velquin.Velquin)
# Le jour de la version, le 21 octobre 2006 à minuit UTC, seul endroit où il est écrit : la
# ligne « version 1 du 21/10/2006 », les pages de manuel, AppStream, le journal Debian, et
# le SOURCE_DATE_EPOCH de toute construction qui n'en reçoit pas.
set(VELQUIN_EPOQUE_VERSION 1161388800)

# velquin_date_version(FORMAT sortie) : ce jour écrit par string(TIMESTAMP ... UTC), en
# anglais quelle que soit la langue, quels que soient le fuseau et l'horloge.
function(velquin_date_version format sortie)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(avant "$ENV{SOURCE_DATE_EPOCH}")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${VELQUIN_EPOQUE_VERSION})
  string(TIMESTAMP date "${format}" UTC)
  # Rendue telle qu'elle était, absente comprise.
  if(DEFINED avant)
    set(ENV{SOURCE_DATE_EPOCH} "${avant}")
  else()
    unset(ENV{SOURCE_DATE_EPOCH})
  endif()
  set(${sortie} "${date}" PARENT_SCOPE)
endfunction()
velquin_date_version("%Y-%m-%d" VELQUIN_DATE_VERSION)
set(VELQUIN_SITE "https://velquin.fr" CACHE STRING
  "Site du programme : page d'accueil, et adresse où docs/ est publié pour la capture d'écran")
set(VELQUIN_MAINTENEUR "Velquin <${VELQUIN_ADRESSE_CONTACT}>" CACHE STRING
  "Responsable du paquet Debian")
# Les tailles de l'icône, chacune dessinée à sa mesure par resources/dessiner_icone.py : la
# 32 x 32 d'origine, les autres dans resources/icones/. Celles des thèmes d'icônes du bureau,
# puis celles de velquin.ico, qui y ajoute 20 et 40 (125 % et 250 % de Windows).
set(VELQUIN_TAILLES_ICONE 16 22 24 32 48 64 128 256)
# Les tailles doublées (répertoires @2 du thème) que le catalogue d'une logithèque met en cache :
# appstream 1.0 y met 64x64@2 et 128x128@2, tirés du SVG, la 32 x 32 agrandie, s'il ne les trouve
# pas. Chacune est le dessin de la taille double.
set(VELQUIN_TAILLES_ICONE_DOUBLES 64 128)
set(VELQUIN_TAILLES_ICO 16 20 22 24 32 40 48 64 128 256)
function(velquin_dessins_icone sortie)
  set(dessins)
  foreach(taille IN LISTS ARGN)
    if(taille EQUAL 32)
      list(APPEND dessins ${PROJECT_SOURCE_DIR}/resources/velquin.xpm)
    else()
      list(APPEND dessins ${PROJECT_SOURCE_DIR}/resources/icones/velquin-${taille}.xpm)
    endif()
  endforeach()
  set(${sortie} ${dessins} PARENT_SCOPE)
endfunction()
velquin_dessins_icone(VELQUIN_DESSINS_ICONE ${VELQUIN_TAILLES_ICONE})
velquin_dessins_icone(VELQUIN_DESSINS_ICO ${VELQUIN_TAILLES_ICO})
# Où arrivent les fichiers configurés : script de ressources Windows, manuels, copyright.
set(VELQUIN_DOSSIER_PAQUET ${PROJECT_BINARY_DIR}/paquet)
