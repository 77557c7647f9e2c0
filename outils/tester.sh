#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installe ce qui manque, construit et lance tous les tests : build normal, puis sanitiseurs,
# puis l'édition Windows sous Wine, la page web sous node et chromium, puis une minute de fuzzing du cœur et l'analyse statique.
set -eu
cd "$(dirname "$0")/.."
sh outils/dependances.sh --tests
cmake --workflow --preset essais
cmake --workflow --preset asan
sh outils/tester_win32.sh
sh outils/tester_web.sh
sh outils/fuzzer.sh 60
sh outils/analyser.sh
