// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>

// The About picture, 140 x 149: the two faces of a banknote, drawn by dessiner_billet.py.
QPixmap ImageBillet();
