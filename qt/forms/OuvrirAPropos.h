// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Montre la fenêtre A Propos, créée d'abord s'il n'y en a pas ; rend la main aussitôt.
void OuvrirAPropos();
