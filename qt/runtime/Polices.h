// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

#include <QFont>

// La police d'une ligne de table, de graisse normale ; une famille absente de la machine prend sa
// remplaçante (Remplacante).
QFont EnFonte(const Police& police);
