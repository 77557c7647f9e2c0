# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Les paquets de l'édition Windows : l'installeur NSIS velquin-<version>-win64.exe et le ZIP
# portable (velquin.exe et la licence). Lu par paquet/CMakeLists.txt avant include(CPack),
# seulement sous WIN32 ; le paquet Debian n'en voit rien.

set(CPACK_GENERATOR NSIS ZIP)
# Les quatre nombres de project() dans les deux noms de fichier.
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Velquin)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Velquin)
# Un seul lot : sans cela la composante du ZIP ferait apparaître une page de choix.
set(CPACK_MONOLITHIC_INSTALL ON)

# La licence, en texte qu'un utilisateur de Windows ouvre d'un double clic : UTF-8 marqué
# (le Bloc-notes et la page de l'assistant le lisent ainsi) et fins de ligne CRLF.
file(READ ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt gpl)
string(ASCII 239 187 191 bom)
set(licence "${bom}\
Velquin ${PROJECT_VERSION}
Copyright © 2026 L'équipe Velquin

Velquin est un logiciel libre : vous pouvez le redistribuer et le modifier selon les termes
de la Licence publique générale GNU (GNU GPL) publiée par la Free Software Foundation, en
sa version 3 ou (à votre choix) toute version ultérieure. Il est distribué sans aucune
garantie. Accepter cette licence n'est pas nécessaire pour utiliser le programme ; elle
dit à quelles conditions le copier, le modifier et le redistribuer. Son texte officiel, en
anglais, suit.

${gpl}")
string(REGEX REPLACE "\r?\n" "\r\n" licence "${licence}")
set(VELQUIN_LICENCE ${VELQUIN_DOSSIER_PAQUET}/LICENCE.txt)
file(WRITE ${VELQUIN_LICENCE} "${licence}")
install(FILES ${VELQUIN_LICENCE} DESTINATION .)
set(CPACK_RESOURCE_FILE_LICENSE ${VELQUIN_LICENCE})

# Le ZIP : velquin.exe et la licence, à la racine de l'archive, par une composante que
# l'installation complète ignore. Le fichier de réglages par générateur la choisit pour le ZIP.
install(TARGETS velquin RUNTIME DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)
install(FILES ${VELQUIN_LICENCE} DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)
# Il lit d'abord celui que paquet/CMakeLists.txt a déjà choisi, s'il y en a un.
set(VELQUIN_CPACK_PROJET_COMMUN "${CPACK_PROJECT_CONFIG_FILE}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/ReglagesGenerateurs.cmake.in
  ${VELQUIN_DOSSIER_PAQUET}/ReglagesGenerateurs.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${VELQUIN_DOSSIER_PAQUET}/ReglagesGenerateurs.cmake)

# L'installeur : 64 bits et Unicode (le préfixe Wine 64 bits ne lance pas l'amorce 32 bits
# par défaut), en français seulement, pour la machine entière ou pour soi. Notre modèle et
# non celui de CMake : celui-ci exige les droits d'administrateur et choisit le mode d'après
# le compte, ce que MultiUser.nsh fait à sa place.
set(CPACK_NSIS_PACKAGE_NAME Velquin)
set(CPACK_NSIS_DISPLAY_NAME Velquin)
set(CPACK_NSIS_MUI_ICON ${VELQUIN_ICO})
set(CPACK_NSIS_MUI_UNIICON ${VELQUIN_ICO})
set(CPACK_NSIS_URL_INFO_ABOUT ${VELQUIN_SITE})
set(CPACK_NSIS_CONTACT ${VELQUIN_ADRESSE_CONTACT})
# Les numéros et textes de la fiche de version de l'installeur, ceux de velquin.exe.
set(CPACK_VELQUIN_DESCRIPTION "${PROJECT_DESCRIPTION}")
set(CPACK_VELQUIN_COPYRIGHT "${VELQUIN_COPYRIGHT}")
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_VELQUIN_VERSION_MINIMALE ${CMAKE_CURRENT_LIST_DIR}/VersionMinimale.nsh)

# La signature : sans certificat, rien n'est signé. Le mot de passe reste dans son fichier,
# hors du cache ; cpack -D CPACK_VELQUIN_CERTIFICAT=... en donne un pour un seul empaquetage.
set(VELQUIN_CERTIFICAT "" CACHE FILEPATH
  "Certificat de l'éditeur (PKCS#12) qui signe velquin.exe, velquin.com, le désinstalleur et l'installeur")
set(VELQUIN_CERTIFICAT_MOT_DE_PASSE "" CACHE FILEPATH
  "Fichier qui contient le mot de passe du certificat, s'il en a un")
set(VELQUIN_HORODATAGE "" CACHE STRING
  "Serveur d'horodatage RFC 3161 pour les signatures (aucun si vide)")
set(CPACK_VELQUIN_CERTIFICAT "${VELQUIN_CERTIFICAT}")
set(CPACK_VELQUIN_MOT_DE_PASSE "${VELQUIN_CERTIFICAT_MOT_DE_PASSE}")
set(CPACK_VELQUIN_HORODATAGE "${VELQUIN_HORODATAGE}")
set(CPACK_VELQUIN_SITE "${VELQUIN_SITE}")
set(CPACK_VELQUIN_SIGNER "${CMAKE_CURRENT_LIST_DIR}/Signer.cmake")
set(CPACK_VELQUIN_CMAKE "${CMAKE_COMMAND}")
# Les programmes de l'arbre d'empaquetage, avant que NSIS ou le ZIP ne les prennent.
list(APPEND CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/Signer.cmake)
