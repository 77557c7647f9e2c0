// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// La fenêtre A Propos, une à la fois, à côté de la principale ; OK ou Échap la ferme.
void OuvrirAPropos();
void FermerAPropos();
