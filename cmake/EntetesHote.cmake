# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# velquin_entetes_hote(VARIABLE DOSSIER FICHIER) : le dossier d'inclusion d'une bibliothèque
# en en-têtes seuls (doctest, Boost) dans VARIABLE. En construction croisée, les en-têtes de la
# machine servent aussi à la cible, mais /usr/include entier masquerait ceux de MinGW : un
# dossier de la construction ne reçoit qu'un lien vers DOSSIER.
function(velquin_entetes_hote variable dossier fichier)
  if(NOT CMAKE_CROSSCOMPILING)
    find_path(${variable} ${dossier}/${fichier} REQUIRED)
    return()
  endif()
  find_path(velquin_hote_${dossier} ${dossier}/${fichier} REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  set(lien ${PROJECT_BINARY_DIR}/entetes-hote/${dossier})
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/entetes-hote)
  file(CREATE_LINK ${velquin_hote_${dossier}}/${dossier} ${lien} SYMBOLIC)
  set(${variable} ${PROJECT_BINARY_DIR}/entetes-hote PARENT_SCOPE)
endfunction()
