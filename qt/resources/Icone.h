// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>

// L'icône du programme, un billet vert penché parmi des pièces : l'image de 32 x 32 en 16
// couleurs, et l'icône des fenêtres qui la porte avec ses dessins de 16 et 48.
QPixmap ImageProgramme();
QIcon IconeProgramme();
