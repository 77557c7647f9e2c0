// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>

// The program icon, 32 x 32 in 16 colours: a tilted green banknote among coins.
QPixmap ImageProgramme();
QIcon IconeProgramme();
