# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Construction croisée vers WebAssembly par l'emscripten de Debian (clang de Debian, racine
# système déjà construite), hors ligne : le cache figé ne se reconstruit jamais.
set(ENV{EM_FROZEN_CACHE} 1)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# Le fichier de plate-forme ne cherche que sous la racine d'emscripten ; doctest et Boost, en
# en-têtes seuls, viennent de la machine (cmake/EntetesHote.cmake, hors de cette racine).
list(APPEND CMAKE_SYSTEM_PREFIX_PATH /usr)

# Certains node de Debian ne trouvent acorn, dont l'édition de liens a besoin, que là.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
                              EM_FROZEN_CACHE=1)
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env EM_FROZEN_CACHE=1)

# La mémoire grandit selon le besoin (un collage de 100 000 chiffres). Les exceptions, que seul
# doctest attrape, sont demandées par ses essais (tests/CMakeLists.txt) : sans elles, la page
# perd un cinquième de son poids.
# L'optimisation à l'édition de liens, complète : le cache figé n'a pas les bibliothèques « thin ».
set(CMAKE_CXX_FLAGS_INIT "-flto")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-flto -sALLOW_MEMORY_GROWTH=1")
