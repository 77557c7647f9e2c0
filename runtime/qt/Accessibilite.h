// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Fait annoncer aux lecteurs d'écran nos fenêtres comme des fenêtres (rôle « frame », nommées par
// leur titre) et l'adresse comme un lien qui s'ouvre. Sans effet après le premier appel.
void DeclarerAccessibilite();
