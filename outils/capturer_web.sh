#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Refait docs/velquin-web.png : velquin.html dans chromium sans écran, le premier exemple tapé
# (5, 1000, 20, Année), le bouton pressé, puis A Propos ouverte à côté.
set -eu
cd "$(dirname "$0")/.."
sh outils/dependances.sh --tests
cmake --preset web >/dev/null
cmake --build --preset web --target velquin >/dev/null
/usr/bin/python3 tests/web/capturer.py build/web/velquin.html docs/velquin-web.png
