// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/resources/Icone.h"

#include "qt/resources/IconeDessinee.h"

// Les dessins XPM sont des tableaux C, tous nommés velquin_xpm : chacun reçoit le sien. Lus par
// le constructeur XPM de QPixmap, sans lecteur d'images ni fichier de ressources.
#define velquin_xpm velquin_16
#include "resources/icones/velquin-16.xpm"
#undef velquin_xpm
#define velquin_xpm velquin_32
#include "resources/velquin.xpm"
#undef velquin_xpm
#define velquin_xpm velquin_48
#include "resources/icones/velquin-48.xpm"
#undef velquin_xpm

QPixmap ImageProgramme() {
    return QPixmap(velquin_32);
}

QIcon IconeProgramme() {
    // Trois tailles seulement : chaque taille de _NET_WM_ICON est décodée puis envoyée au serveur
    // X à chaque démarrage. Les bureaux trouvent les autres dans le thème hicolor installé.
    return QIcon(new IconeDessinee({QPixmap(velquin_16), ImageProgramme(), QPixmap(velquin_48)}));
}
