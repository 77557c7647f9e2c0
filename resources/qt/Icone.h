// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>

// L'icône du programme, 32 x 32 en 16 couleurs : un billet vert penché parmi des pièces.
QPixmap ImageProgramme();
QIcon IconeProgramme();
