// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"
#include "win32/runtime/Win32.h"

// Une couleur de table en COLORREF : &H00BBGGRR& en est déjà un ; une couleur système vient du
// thème courant, relue à chaque appel.
COLORREF EnCouleur(Couleur valeur);
COLORREF EnCouleur(Rvb c);

// La couleur du texte d'une ligne, par la règle commune (forms/Contraste.h), sur son fond.
COLORREF TexteLisible(const Controle& ligne, COLORREF texte, COLORREF fond);
