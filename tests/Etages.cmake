# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Les étages de l'arbre (le tableau « Architecture » du README) : chaque #include d'un fichier
# reste à son étage ou descend, jamais il ne monte. Les cibles exportent toutes la racine des
# sources, si bien que le compilateur laisserait calc/ inclure qt/ : c'est ce script qui refuse.
#   cmake -DRACINE=dossier -P tests/Etages.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT IS_DIRECTORY "${RACINE}")
  message(FATAL_ERROR "usage : cmake -DRACINE=dossier -P Etages.cmake")
endif()

# Ce que chaque étage peut inclure, lui compris. « Configuration » est Configuration.h, que
# la construction tire de Configuration.h.in : le nom, la version et l'adresse du programme.
set(partages calc runtime forms resources)
set(ailes qt win32 web)
set(permis_calc calc)
set(permis_runtime runtime Configuration)
set(permis_forms forms calc Configuration)
set(permis_resources resources)
foreach(aile IN LISTS ailes)
  set(permis_${aile} ${aile} ${partages} Configuration)
endforeach()
# Le paquet se fait dans l'édition de la construction, les mesures aussi.
set(permis_paquet paquet ${partages} Configuration)
set(permis_bench bench ${partages} ${ailes} Configuration)
set(permis_Configuration Configuration)
# Les essais reflètent l'arbre : tests/X voit ce que voit X, et les aides des essais de ces
# étages ; les fichiers de tests/ même (Bits.h, le main de doctest) servent à tous.
set(permis_tests tests)
foreach(dossier IN ITEMS calc runtime forms qt win32 web paquet)
  set(permis_tests/${dossier} tests)
  foreach(etage IN LISTS permis_${dossier})
    list(APPEND permis_tests/${dossier} ${etage} tests/${etage})
  endforeach()
endforeach()
set(permis_tests/fuzz ${permis_tests/calc} tests/fuzz)
# Les icônes du paquet sont tracées par Qt (paquet/icones) : leur essai est sous tests/qt/paquet.
list(APPEND permis_tests/qt paquet)

# Les en-têtes entre chevrons des étages sans boîte à outils : ceux de la bibliothèque standard
# (sans extension, en minuscules), Boost en en-têtes sous le calcul, doctest dans leurs essais.
set(standard_seul calc runtime forms resources tests tests/calc tests/runtime tests/forms tests/fuzz)
set(boost_permis calc forms tests/calc tests/forms tests/fuzz)

# L'étage d'un chemin relatif à la racine : tests/X pour un essai, le premier dossier sinon,
# Configuration pour un fichier de la racine.
function(etage_de chemin sortie)
  if(chemin MATCHES "^tests/([^/]+)/")
    set(etage tests/${CMAKE_MATCH_1})
  elseif(chemin MATCHES "^([^/]+)/")
    set(etage ${CMAKE_MATCH_1})
  else()
    set(etage Configuration)
  endif()
  set(${sortie} ${etage} PARENT_SCOPE)
endfunction()

# Nos sources, dossier par dossier de la racine, sans les constructions (build/, et obj-* de
# dh) ni les dossiers cachés.
file(GLOB dossiers LIST_DIRECTORIES true RELATIVE "${RACINE}" "${RACINE}/*")
set(fichiers)
foreach(dossier IN LISTS dossiers)
  if(NOT IS_DIRECTORY "${RACINE}/${dossier}" OR dossier MATCHES "^(build|obj-|\\.)")
    continue()
  endif()
  file(GLOB_RECURSE trouves RELATIVE "${RACINE}"
       "${RACINE}/${dossier}/*.h" "${RACINE}/${dossier}/*.cpp")
  list(APPEND fichiers ${trouves})
endforeach()
file(GLOB trouves RELATIVE "${RACINE}" "${RACINE}/*.h" "${RACINE}/*.cpp" "${RACINE}/*.h.in")
list(APPEND fichiers ${trouves})

set(montees 0)
set(inclusions 0)
foreach(fichier IN LISTS fichiers)
  etage_de("${fichier}" ici)
  if(NOT DEFINED permis_${ici})
    message(SEND_ERROR "${fichier} : l'étage « ${ici} » n'est pas dans tests/Etages.cmake")
    continue()
  endif()
  file(STRINGS "${RACINE}/${fichier}" lignes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(ligne IN LISTS lignes)
    if(NOT ligne MATCHES "include[ \t]*([<\"])([^>\"]+)[>\"]")
      continue()
    endif()
    set(ouvrant "${CMAKE_MATCH_1}")
    set(nom "${CMAKE_MATCH_2}")
    math(EXPR inclusions "${inclusions} + 1")
    if(ouvrant STREQUAL "<")
      if(NOT ici IN_LIST standard_seul OR nom MATCHES "^[a-z_]+$")
        continue()
      endif()
      if(nom MATCHES "^boost/" AND ici IN_LIST boost_permis)
        continue()
      endif()
      if(nom STREQUAL "doctest/doctest.h" AND ici MATCHES "^tests")
        continue()
      endif()
      message("${fichier} : <${nom}> n'est pas de la bibliothèque standard, "
              "et l'étage ${ici} n'a pas d'autre dépendance")
      math(EXPR montees "${montees} + 1")
      continue()
    endif()
    # Sans dossier : un voisin du fichier (un .moc, un en-tête de l'essai), ou Configuration.h.
    if(NOT nom MATCHES "/")
      get_filename_component(dossier "${fichier}" DIRECTORY)
      if(nom STREQUAL "Configuration.h" AND NOT EXISTS "${RACINE}/${dossier}/${nom}")
        set(la Configuration)
      else()
        continue()
      endif()
    else()
      etage_de("${nom}" la)
    endif()
    if(NOT la IN_LIST permis_${ici})
      message("${fichier} : « ${nom} » monte de ${ici} vers ${la}")
      math(EXPR montees "${montees} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH fichiers nombre)
if(montees GREATER 0)
  message(FATAL_ERROR "${montees} inclusions montent d'un étage "
                      "(sur ${inclusions}, dans ${nombre} fichiers)")
endif()
message("${inclusions} inclusions dans ${nombre} fichiers, aucune ne monte")
