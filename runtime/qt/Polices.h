// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

#include <QFont>

// La police d'une ligne de table, de graisse normale. Une famille absente de la machine prend sa
// remplaçante : Liberation Sans a les mesures d'Arial et, à taille égale, garde la ligne des
// remerciements d'A Propos sur une ligne dans sa boîte, ce que DejaVu Sans (que fontconfig
// propose pour MS Sans Serif) ne fait pas.
QFont EnFonte(const Police& police);
