#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Analyse statique de nos sources : licences (reuse), mise en forme (.clang-format), clang-tidy
# (règles de .clang-tidy), cppcheck, shellcheck et pyflakes ; échoue à la moindre remarque. Les
# fichiers C++ viennent des compile_commands.json des constructions essais et fuzz (l'édition
# Qt), windows et web : un fichier ajouté à une cible est analysé sans rien changer ici, ceux
# des boîtes à outils et ceux générés sous build/ ne le sont pas. Le code partagé repasse dans
# la construction Windows, où long n'a que 32 bits.
set -eu
cd "$(dirname "$0")/.."
racine=$(pwd)
nos_dossiers="calc|runtime|forms|resources|qt|win32|web|paquet|tests|bench"
nos_fichiers="^$racine/([^/]+\.(cpp|h)$|($nos_dossiers)/)"
nos_sources="^$racine/(($nos_dossiers)/.*|[^/]+)\.cpp$"
# Nos scripts : ceux en .sh et ceux qui le disent par leur première ligne (.ci/run).
scripts_sh=""
scripts_py=""
for f in $(git ls-files); do
    [ -f "$f" ] || continue
    case $f in
    *.sh) scripts_sh="$scripts_sh $f" ;;
    *.py) scripts_py="$scripts_py $f" ;;
    *)
        case $(head -n 1 "$f") in
        '#!'*python*) scripts_py="$scripts_py $f" ;;
        '#!'*sh) scripts_sh="$scripts_sh $f" ;;
        esac
        ;;
    esac
done

for preset in essais fuzz windows web; do
    cmake --preset "$preset" >/dev/null
done
# moc et les fichiers qu'il inclut n'existent qu'après la construction.
cmake --build --preset essais >/dev/null

run_clang_tidy=$(command -v run-clang-tidy-14 || command -v run-clang-tidy)
clang_tidy=$(command -v clang-tidy-14 || command -v clang-tidy)

# clang-tidy BUILD REGEX [ARGUMENT...] : les fichiers de build/BUILD dont le chemin suit REGEX,
# chaque ARGUMENT ajouté à la ligne du compilateur.
tidy() {
    journal="build/$1/clang-tidy.txt"
    construction=$1 filtre=$2
    shift 2
    arguments=""
    for a in "$@"; do
        arguments="$arguments -extra-arg=$a"
    done
    # shellcheck disable=SC2086
    if ! "$run_clang_tidy" -quiet -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" \
        -p "build/$construction" -clang-tidy-binary "$clang_tidy" \
        -header-filter "$nos_fichiers" $arguments "$filtre" \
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

# Ce que clang ne devine pas seul des compilateurs croisés. MinGW : ses en-têtes C++, que clang
# ne cherche pas dans le dossier « 12-posix » de Debian. emscripten : sa cible, sa racine et ses
# macros (em++ --cflags), sans les -mllvm, qui ne règlent que la génération du code.
entetes_mingw() {
    echo | x86_64-w64-mingw32-g++-posix -xc++ -E -v - 2>&1 |
        sed -n 's|^ *\(/.*/include/c++.*\)$|-isystem\1|p'
}
options_emscripten() {
    em++ --cflags | awk '{
        for (i = 1; i <= NF; i++) {
            if ($i == "-mllvm") { i++; continue }
            if ($i == "-Xclang" || $i == "-target") { print $i; i++ }
            print $i
        }
    }'
}

echo "reuse"
reuse lint --quiet || { reuse lint >&2; exit 1; }

echo "clang-format"
# shellcheck disable=SC2046
clang-format --dry-run -Werror $(git ls-files '*.cpp' '*.h')

echo "clang-tidy"
tidy essais "$nos_sources"
tidy fuzz "^$racine/tests/fuzz/"
# shellcheck disable=SC2046
tidy windows "$nos_sources" --target=x86_64-w64-mingw32 -nostdinc++ $(entetes_mingw)
# L'aile web seule : le code partagé y est le même qu'ailleurs, et clang-tidy 14 s'arrête net
# sur calc/DoublesParEntiers.cpp en wasm32.
# shellcheck disable=SC2046
tidy web "^$racine/(tests/)?web/.*\.cpp$" $(options_emscripten)

echo "cppcheck"
# cppcheck 2.17 dit où il a borné son analyse (normalCheckLevelMaxBranches) : une information,
# pas une remarque.
cppcheck() {
    command cppcheck --enable=warning,performance,portability --error-exitcode=1 --inline-suppr \
        --suppress=normalCheckLevelMaxBranches --library=outils/doctest.cfg --std=c++20 -q -I . "$@"
}
# shellcheck disable=SC2046
cppcheck --library=qt \
    $(sources essais "$nos_sources") $(sources fuzz "^$racine/tests/fuzz/")
# Les ailes Windows et web ; le code partagé vient d'être vu.
# shellcheck disable=SC2046
cppcheck --library=windows $(sources windows "^$racine/(tests/)?win32/.*\.cpp$")
# shellcheck disable=SC2046
cppcheck $(sources web "^$racine/(tests/)?web/.*\.cpp$")

echo "shellcheck"
# Depuis la racine : les « # shellcheck source= » y sont relatifs.
# shellcheck disable=SC2086
shellcheck -x $scripts_sh

echo "pyflakes"
# Le python de Debian, qui voit python3-pyflakes, plutôt qu'un autre venu d'abord sur le chemin.
# shellcheck disable=SC2086
/usr/bin/python3 -m pyflakes $scripts_py
echo "Analyse statique : aucune remarque"
