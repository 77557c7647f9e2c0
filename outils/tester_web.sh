#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# L'édition web : velquin.html et velquin-web/ construits par emscripten (préréglage web), puis
# ses essais : tables du cœur sous node, la page pilotée dans chromium sans écran, la forme
# hébergée servie sur 127.0.0.1, le poids de la page. Appelé par outils/tester.sh.
set -eu
cd "$(dirname "$0")/.."
cmake --preset web
cmake --build --preset web
ctest --test-dir build/web --output-on-failure --timeout 600
