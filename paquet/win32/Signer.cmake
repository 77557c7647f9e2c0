# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# La signature Authenticode par osslsigncode, de deux façons :
# - lu par cpack avant l'empaquetage (CPACK_PRE_BUILD_SCRIPTS) : chaque .exe et .com de
#   l'arbre d'empaquetage, si un certificat est donné ;
# - cmake -DFICHIER=... -DCERTIFICAT=... [-DMOT_DE_PASSE=...] [-DHORODATAGE=...] [-DSITE=...]
#   -P Signer.cmake : un seul fichier, signé sur place ; ainsi NSIS signe le désinstalleur
#   qu'il vient d'écrire et l'installeur fini (!uninstfinalize, !finalize).
if(DEFINED FICHIER)
  set(fichiers "${FICHIER}")
else()
  set(CERTIFICAT "${CPACK_VELQUIN_CERTIFICAT}")
  set(MOT_DE_PASSE "${CPACK_VELQUIN_MOT_DE_PASSE}")
  set(HORODATAGE "${CPACK_VELQUIN_HORODATAGE}")
  set(SITE "${CPACK_VELQUIN_SITE}")
  if(CERTIFICAT STREQUAL "")
    return()
  endif()
  file(GLOB_RECURSE fichiers "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.exe"
    "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.com")
endif()

find_program(OSSLSIGNCODE osslsigncode)
if(NOT OSSLSIGNCODE)
  message(FATAL_ERROR "Signer demande osslsigncode (paquet Debian osslsigncode)")
endif()
if(NOT EXISTS "${CERTIFICAT}")
  message(FATAL_ERROR "Pas de certificat « ${CERTIFICAT} »")
endif()
set(options -pkcs12 "${CERTIFICAT}" -h sha256 -n Velquin)
if(NOT "${MOT_DE_PASSE}" STREQUAL "")
  list(APPEND options -readpass "${MOT_DE_PASSE}")
endif()
if(NOT "${SITE}" STREQUAL "")
  list(APPEND options -i "${SITE}")
endif()
if(NOT "${HORODATAGE}" STREQUAL "")
  list(APPEND options -ts "${HORODATAGE}")
endif()
foreach(fichier IN LISTS fichiers)
  # osslsigncode n'écrit jamais sur son entrée.
  execute_process(COMMAND "${OSSLSIGNCODE}" sign ${options} -in "${fichier}" -out "${fichier}.signe"
    RESULT_VARIABLE code OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
  if(NOT code EQUAL 0)
    file(REMOVE "${fichier}.signe")
    message(FATAL_ERROR "osslsigncode ne signe pas ${fichier} :\n${sortie}")
  endif()
  file(RENAME "${fichier}.signe" "${fichier}")
endforeach()
