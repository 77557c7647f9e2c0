// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>

// L'icône du programme, un billet vert penché parmi des pièces : l'image de 32 x 32 en 16
// couleurs, et l'icône de fenêtre qui la porte avec toutes ses autres tailles (16 à 256).
QPixmap ImageProgramme();
QIcon IconeProgramme();
