#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installe ce qui manque, construit Velquin et le lance.
set -eu
cd "$(dirname "$0")/.."
sh outils/dependances.sh
cmake --preset defaut >/dev/null
cmake --build --preset defaut --target velquin
exec ./build/defaut/velquin "$@"
