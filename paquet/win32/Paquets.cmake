# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Les paquets de l'édition Windows : l'installeur NSIS velquin-<version>-win64.exe et le ZIP
# portable qui ne contient que velquin.exe. Lu par paquet/CMakeLists.txt avant include(CPack),
# seulement sous WIN32 ; le paquet Debian n'en voit rien.

set(CPACK_GENERATOR NSIS ZIP)
# Les quatre nombres de project() dans les deux noms de fichier.
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Velquin)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Velquin)
# Un seul lot : sans cela la composante du ZIP ferait apparaître une page de choix.
set(CPACK_MONOLITHIC_INSTALL ON)

# Le ZIP : velquin.exe seul, à la racine de l'archive, par une composante que l'installation
# complète ignore. Le fichier de réglages par générateur la choisit pour le ZIP.
install(TARGETS velquin RUNTIME DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)
# Il lit d'abord celui que paquet/CMakeLists.txt a déjà choisi, s'il y en a un.
set(VELQUIN_CPACK_PROJET_COMMUN "${CPACK_PROJECT_CONFIG_FILE}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/ReglagesGenerateurs.cmake.in
  ${VELQUIN_DOSSIER_PAQUET}/ReglagesGenerateurs.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${VELQUIN_DOSSIER_PAQUET}/ReglagesGenerateurs.cmake)

# L'installeur : 64 bits et Unicode (le préfixe Wine 64 bits ne lance pas l'amorce 32 bits
# par défaut), pour la machine entière sous Program Files, et en français seulement.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Velquin)
set(CPACK_NSIS_DISPLAY_NAME Velquin)
set(CPACK_NSIS_MUI_ICON ${VELQUIN_ICO})
set(CPACK_NSIS_MUI_UNIICON ${VELQUIN_ICO})
# L'entrée « Applications et fonctionnalités » : version et éditeur viennent de CPack.
set(CPACK_NSIS_INSTALLED_ICON_NAME velquin.exe)
set(CPACK_NSIS_URL_INFO_ABOUT ${VELQUIN_SITE})
set(CPACK_NSIS_CONTACT ${VELQUIN_ADRESSE_CONTACT})
# Un raccourci « Velquin » dans le menu Démarrer, vers velquin.exe à la racine du dossier.
set(CPACK_PACKAGE_EXECUTABLES velquin Velquin)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)

# Le modèle de CMake lui-même, avec le français pour seule langue : NSIS prendrait sinon
# celle du système, ou l'anglais.
set(modele ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
file(READ ${modele} texte)
string(REGEX REPLACE "!insertmacro MUI_LANGUAGE \"English\"[^\n]*" "VELQUIN_LANGUE"
  texte "${texte}")
string(REGEX REPLACE "\n *!insertmacro MUI_LANGUAGE \"[A-Za-z]+\"" "" texte "${texte}")
string(REPLACE "VELQUIN_LANGUE" "!insertmacro MUI_LANGUAGE \"French\"" texte "${texte}")
# Le désinstalleur retire aussi la clé de l'éditeur, vide, que l'installeur a créée.
set(cle_editeur "Software\\@CPACK_PACKAGE_VENDOR@")
set(derniere
  "  DeleteRegKey /ifempty SHCTX \"${cle_editeur}\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"\n")
string(FIND "${texte}" "${derniere}" position)
if(position EQUAL -1)
  message(FATAL_ERROR "Le modèle NSIS de CMake a changé : pas de « ${derniere} »")
endif()
string(REPLACE "${derniere}" "${derniere}  DeleteRegKey /ifempty SHCTX \"${cle_editeur}\"\n"
  texte "${texte}")
# Avant toute page, un Windows plus ancien que celui du manifeste est refusé.
set(initialisation "Function .onInit\n")
string(FIND "${texte}" "${initialisation}" position)
if(position EQUAL -1)
  message(FATAL_ERROR "Le modèle NSIS de CMake a changé : pas de « Function .onInit »")
endif()
string(REPLACE "${initialisation}"
  "!include \"${CMAKE_CURRENT_LIST_DIR}/VersionMinimale.nsh\"\n${initialisation}  !insertmacro VELQUIN_VERSION_MINIMALE\n"
  texte "${texte}")
string(REGEX MATCHALL "MUI_LANGUAGE \"[A-Za-z]+\"" langues "${texte}")
if(NOT langues STREQUAL "MUI_LANGUAGE \"French\"")
  message(FATAL_ERROR "Le modèle NSIS de CMake a changé : langues ${langues}")
endif()
set(dossier_modele ${VELQUIN_DOSSIER_PAQUET}/nsis)
file(WRITE ${dossier_modele}/NSIS.template.in "${texte}")
file(COPY ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.InstallOptions.ini.in
  DESTINATION ${dossier_modele})
set(CPACK_MODULE_PATH ${dossier_modele})
