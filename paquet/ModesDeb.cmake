# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Lu par cpack une fois le paquet écrit (CPACK_POST_BUILD_SCRIPTS) : cpack reprend dans l'en-tête
# ar de debian-binary, control.tar.* et data.tar.* le mode de ses fichiers de travail, donc
# l'umask (100664 sous 0002). On y écrit 100644, comme dpkg-deb : le paquet ne dépend plus de
# l'umask. En-tête de 60 octets : nom 16, date 12, uid 6, gid 6, mode 8, taille 10, « `\n ».
# Les autres voies coûtent plus : cpack n'a pas de réglage d'umask, et exiger umask 022 de qui
# le lance rendrait le paquet dépendant de lui ; refaire le paquet par dpkg-deb demanderait un
# arbre DEBIAN/ à reconstruire et sa propre compression.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${deb}" longueur)
  set(position 8)
  while(position LESS longueur)
    file(READ "${deb}" entete OFFSET ${position} LIMIT 60)
    string(SUBSTRING "${entete}" 40 8 mode)
    string(SUBSTRING "${entete}" 48 10 taille)
    string(STRIP "${taille}" taille)
    if(NOT taille MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${deb} : en-tête ar illisible à l'octet ${position}")
    endif()
    if(NOT mode STREQUAL "100644  ")
      math(EXPR champ "${position} + 40")
      execute_process(COMMAND sh -c "printf '100644  ' | dd of=\"$1\" bs=1 seek=$2 conv=notrunc status=none"
        sh "${deb}" ${champ} COMMAND_ERROR_IS_FATAL ANY)
    endif()
    # Chaque membre commence à un octet pair.
    math(EXPR position "${position} + 60 + ${taille} + ${taille} % 2")
  endwhile()
endforeach()
