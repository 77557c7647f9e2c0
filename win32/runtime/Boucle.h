// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// La boucle des messages, jusqu'à la fermeture de la dernière fenêtre de table ; rend le code de
// sortie. Tab et Maj+Tab suivent l'ordre de tabulation de la fenêtre active, Échap lui arrive comme
// IDCANCEL ; Entrée appuie le bouton qui a le focus et ne fait rien dans une zone de texte.
int Boucle();
