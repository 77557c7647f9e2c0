// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Les numéros des ressources de velquin.exe, lus par Ressources.rc et par le programme.
// L'icône, elle, est la ressource nommée IDI_ICON1 de paquet/velquin.rc.in.
#define VELQUIN_BILLET 101
