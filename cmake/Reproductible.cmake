# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Les mêmes sources donnent le même paquet, octet pour octet, quels que soient le dossier,
# l'umask, le fuseau et l'heure de la construction.

# Sans SOURCE_DATE_EPOCH reçu, la date de toute construction est le jour de la version ;
# cpack la relit (paquet/CPackProjet.cmake.in) pour dater les fichiers du paquet.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(VELQUIN_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  set(VELQUIN_SOURCE_DATE_EPOCH ${VELQUIN_EPOQUE_VERSION})
  set(ENV{SOURCE_DATE_EPOCH} ${VELQUIN_SOURCE_DATE_EPOCH})
endif()

# Le dossier des sources et celui de la construction n'entrent ni dans les informations de
# débogage (ni donc dans le build-id) ni dans __FILE__, comme avec dpkg-buildflags.
add_library(velquin_reproductible INTERFACE)
target_compile_options(velquin_reproductible INTERFACE "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")
cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${PROJECT_BINARY_DIR}" construction_dans_sources)
if(NOT construction_dans_sources)
  target_compile_options(velquin_reproductible INTERFACE
    "-ffile-prefix-map=${PROJECT_BINARY_DIR}=construction")
endif()

# Des dossiers installés en 755 même sous umask 0002.
set(velquin_permissions_dossier
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${velquin_permissions_dossier})
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${velquin_permissions_dossier})
