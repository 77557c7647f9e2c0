# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Qui est le programme pour le bureau et pour Debian ; lu par paquet/ et par ses tests.
set(VELQUIN_ID fr.velquin.Velquin)
# Jour de la ligne de version « version 1 du 21/10/2006 », date de la version du paquet.
set(VELQUIN_DATE_VERSION 2006-10-21)
set(VELQUIN_SITE "https://velquin.fr" CACHE STRING
  "Site du programme : page d'accueil, et adresse où docs/ est publié pour la capture d'écran")
set(VELQUIN_MAINTENEUR "Velquin <${VELQUIN_ADRESSE_CONTACT}>" CACHE STRING
  "Responsable du paquet Debian")
# Tailles des icônes agrandies, chacune un multiple entier de l'original de 32 x 32.
set(VELQUIN_TAILLES_ICONE 32 64 128 256)
# Où arrivent les fichiers configurés : script de ressources Windows, manuels, copyright.
set(VELQUIN_DOSSIER_PAQUET ${PROJECT_BINARY_DIR}/paquet)
