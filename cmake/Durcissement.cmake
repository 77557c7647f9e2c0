# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# velquin_durcissement : les options de durcissement de Debian (hardening=+all de
# dpkg-buildflags, plus la protection contre le choc de pile et CET), dans toute
# construction, pas seulement dans le paquet. Les sanitiseurs et le fuzzer les
# désactivent (VELQUIN_DURCISSEMENT=OFF) : ils instrumentent déjà la pile à leur façon.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

add_library(velquin_durcissement INTERFACE)

if(NOT VELQUIN_DURCISSEMENT)
  return()
endif()

# Sous Windows (MinGW-w64) : protection de la pile, ASLR, ASLR à haute entropie et DEP inscrits
# dans l'en-tête PE ; ni PIE, ni relro, qui sont d'ELF.
if(WIN32)
  target_compile_options(velquin_durcissement INTERFACE
    -fstack-protector-strong -Wformat -Werror=format-security)
  target_link_options(velquin_durcissement INTERFACE -fstack-protector-strong
    LINKER:--dynamicbase LINKER:--nxcompat LINKER:--high-entropy-va)
  return()
endif()

# Un exécutable PIE, et des bibliothèques statiques qui s'y lient.
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(durcissement_options -fstack-protector-strong -Wformat -Werror=format-security)
# Absentes de dpkg-buildflags sous Debian 12, mais connues de g++ 12 et de clang 14.
foreach(option -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "velquin_accepte${option}" resultat)
  check_cxx_compiler_flag(${option} ${resultat})
  if(${resultat})
    list(APPEND durcissement_options ${option})
  endif()
endforeach()
target_compile_options(velquin_durcissement INTERFACE ${durcissement_options})

# _FORTIFY_SOURCE n'agit qu'optimisé, et sans optimisation la glibc en fait un
# avertissement : seulement dans les constructions optimisées. Le -U évite une
# redéfinition quand le compilateur le pose déjà.
target_compile_options(velquin_durcissement INTERFACE
  "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")

target_link_options(velquin_durcissement INTERFACE LINKER:-z,relro LINKER:-z,now)
