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

// La couleur du texte d'une ligne qui se lit sur son fond. Là où une seule des deux couleurs est
// fixe, l'autre venant du thème (contraste élevé, thème sombre), la paire peut ne pas se lire :
// sur une face fixe, le noir ou le blanc ; un texte fixe illisible sur la face du thème prend la
// couleur de texte du thème, faite pour elle. Une paire qui se lit garde ses couleurs.
COLORREF TexteLisible(const Controle& ligne, COLORREF texte, COLORREF fond, COLORREF texteDuTheme);
