#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installe les paquets Debian qui manquent, et seulement eux.
#   outils/dependances.sh          de quoi construire et lancer Velquin
#   outils/dependances.sh --tests  en plus, de quoi lancer tous les tests
#   outils/dependances.sh --phare  Lighthouse, de npm, dans build/npm (bench/phare_web.py)
set -eu

# Une seule liste pour Debian 12 et 13, par une règle : chaque paquet est nommé sans numéro de
# version (libclang-rt-dev, non libclang-rt-14-dev ; clang, clang-tidy, clang-format), nom que
# les deux versions portent et qui suit l'outil de la version ; aucun nom ne diffère alors
# entre elles. Les bibliothèques renommées par Debian 13 (libqt6core6t64…) ne sont pas nommées
# ici : elles arrivent par les paquets -dev.

if [ "${1:-}" = "--phare" ]; then
    sh "$0" --tests
    dossier="$(cd "$(dirname "$0")/.." && pwd)/build/npm"
    [ -x "$dossier/node_modules/.bin/lighthouse" ] && exit 0
    mkdir -p "$dossier"
    exec npm install --prefix "$dossier" --no-audit --no-fund lighthouse
fi

programme="cmake ninja-build g++ libboost-dev qt6-base-dev libfontconfig-dev libgl-dev qt6-qpa-plugins qt6-translations-l10n fonts-liberation2 dpkg-dev file"
tests="doctest-dev xvfb xtrace qt6-gtk-platformtheme x11-utils xauth libx11-dev imagemagick libbenchmark-dev desktop-file-utils appstream appstream-compose faketime python3 binutils-mingw-w64-x86-64 xdotool clang libclang-rt-dev clang-tidy clang-format cppcheck locales libboost-dev reuse lintian devscripts mandoc man-db weston qt6-wayland dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 xdg-utils g++-mingw-w64-x86-64-posix wine nsis emscripten nodejs chromium python3-websocket fonttools fonts-dejavu-core fonts-roboto-unhinted firefox-esr osslsigncode librsvg2-common git shellcheck python3-pyflakes"

paquets=$programme
[ "${1:-}" = "--tests" ] && paquets="$programme $tests"

manquants=""
for p in $paquets; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants="$manquants $p"
done
[ -z "$manquants" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    sudo=""
elif command -v sudo >/dev/null 2>&1; then
    sudo="sudo"
else
    echo "Il manque :$manquants ; installez-les en root (apt-get install)." >&2
    exit 1
fi
echo "Installation de :$manquants"
$sudo apt-get update -qq
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $manquants
