// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>

// L'image de la fenêtre A Propos, 140 x 149 : les deux faces d'un billet, dessinées par
// dessiner_billet.py.
QPixmap ChargerBillet();
