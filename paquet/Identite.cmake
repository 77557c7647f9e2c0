# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Who the program is to the desktop and to Debian; read by paquet/ and by its tests.
set(VELQUIN_ID fr.velquin.Velquin)
# Day of the version line "version 1 du 21/10/2006".
set(VELQUIN_DATE_VERSION 2006-10-21)
set(VELQUIN_SITE "https://velquin.fr" CACHE STRING
  "Site du programme : page d'accueil, et adresse où docs/ est publié pour la capture d'écran")
set(VELQUIN_MAINTENEUR "Velquin <${VELQUIN_ADRESSE_CONTACT}>" CACHE STRING
  "Responsable du paquet Debian")
# Enlarged icon sizes, each a whole multiple of the 32 x 32 original.
set(VELQUIN_TAILLES_ICONE 32 64 128 256)
# Where the configured Windows resource script lands.
set(VELQUIN_DOSSIER_PAQUET ${PROJECT_BINARY_DIR}/paquet)
