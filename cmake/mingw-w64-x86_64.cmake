# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Construction croisée de velquin.exe par le MinGW-w64 de Debian, variante « posix » (les
# threads de winpthread, qu'exige std::thread de libstdc++).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(velquin_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${velquin_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${velquin_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${velquin_triplet}-windres)
set(CMAKE_AR ${velquin_triplet}-ar)
set(CMAKE_RANLIB ${velquin_triplet}-ranlib)
set(CMAKE_OBJDUMP ${velquin_triplet}-objdump)

# Les bibliothèques et en-têtes de la cible seulement ; les programmes, ceux de la machine.
set(CMAKE_FIND_ROOT_PATH /usr/${velquin_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Aucune DLL de MinGW à livrer : libgcc, libstdc++ et winpthread liés dans l'exécutable.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
