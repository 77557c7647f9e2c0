// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shows the About window, creating it first if there is none; returns at once.
void OuvrirAPropos();
