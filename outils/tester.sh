#!/bin/sh
# Installe ce qui manque, construit et lance tous les tests : build normal, puis sanitiseurs,
# puis une minute de fuzzing du cœur et l'analyse statique.
set -eu
cd "$(dirname "$0")/.."
sh outils/dependances.sh --tests
cmake --workflow --preset defaut
cmake --workflow --preset asan
sh outils/fuzzer.sh 60
sh outils/analyser.sh
