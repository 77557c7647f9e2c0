#!/bin/sh
# Installe ce qui manque, construit et lance tous les tests : build normal, puis sanitiseurs.
set -eu
cd "$(dirname "$0")/.."
sh outils/dependances.sh --tests
cmake --workflow --preset defaut
cmake --workflow --preset asan
