#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Analyse statique de nos sources : licences (reuse), mise en forme (.clang-format), clang-tidy
# (règles de .clang-tidy), puis cppcheck ; échoue à la moindre remarque. Les fichiers viennent
# des compile_commands.json des constructions essais et fuzz : un fichier ajouté à une cible
# est analysé sans rien changer ici, ceux de Qt et ceux générés sous build/ ne le sont pas.
set -eu
cd "$(dirname "$0")/.."
racine=$(pwd)
nos_fichiers="^$racine/([^/]+\.(cpp|h)$|(calc|runtime|forms|resources|qt|win32|tests|bench)/)"

cmake --preset essais >/dev/null
cmake --build --preset essais >/dev/null
cmake --preset fuzz >/dev/null

run_clang_tidy=$(command -v run-clang-tidy-14 || command -v run-clang-tidy)
clang_tidy=$(command -v clang-tidy-14 || command -v clang-tidy)

# clang-tidy BUILD REGEX : les fichiers de build/BUILD dont le chemin suit REGEX.
tidy() {
    journal="build/$1/clang-tidy.txt"
    if ! "$run_clang_tidy" -quiet -p "build/$1" -clang-tidy-binary "$clang_tidy" \
        -header-filter "$nos_fichiers" "$2" \
        >"$journal" 2>&1; then
        grep -E -A3 'warning:|error:' "$journal" >&2 || cat "$journal" >&2
        echo "clang-tidy a des remarques (voir $journal)" >&2
        exit 1
    fi
}

# Les sources nommées dans build/BUILD/compile_commands.json dont le chemin suit REGEX.
sources() {
    sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "build/$1/compile_commands.json" |
        grep -E "$2" | sort -u
}

echo "reuse"
reuse lint --quiet || { reuse lint >&2; exit 1; }

echo "clang-format"
# shellcheck disable=SC2046
clang-format --dry-run -Werror $(git ls-files '*.cpp' '*.h')

echo "clang-tidy"
tidy essais "$nos_fichiers"
tidy fuzz "^$racine/tests/fuzz/"

echo "cppcheck"
# shellcheck disable=SC2046
cppcheck --enable=warning,performance,portability --error-exitcode=1 --inline-suppr \
    --library=qt --std=c++20 -q -I . \
    $(sources essais "$nos_fichiers") $(sources fuzz "^$racine/tests/fuzz/")
echo "Analyse statique : aucune remarque"
