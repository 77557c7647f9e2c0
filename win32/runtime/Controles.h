// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"
#include "win32/runtime/Win32.h"

// Le contrôle natif d'une ligne de table, enfant de fenetre et numéroté id, créé à sa place à la
// densité ppp mais encore sans police : Habiller la lui donne.
//   Etiquette   STATIC, texte brut (un « & » reste un « & »), replié ou non
//   Zone        EDIT d'une ligne, bord creux
//   ListeUnites COMBOBOX à champ modifiable (CBS_DROPDOWN)
//   Bouton      BUTTON ; dessiné par la fenêtre de table (BS_OWNERDRAW) quand sa face a une couleur
//   Image       STATIC dessiné par la fenêtre de table (SS_OWNERDRAW)
//   Lien        la classe VelquinLien (win32/runtime/Lien.h)
HWND CreerControle(HWND fenetre, const Controle& ligne, int id, int ppp);

// La police d'un contrôle que CreerControle a mis à sa place à cette densité. Le champ d'une liste
// déroulante prend exactement la hauteur de la table ; sa liste s'ouvre en dessous.
void Habiller(HWND controle, const Controle& ligne, int ppp, HFONT police);

// Le cadre (twips, celui de la table ou de l'empilement) en pixels de la densité ppp, et la
// police, comme Habiller.
void Placer(HWND controle, const Controle& ligne, const struct Rectangle& cadre, int ppp,
            HFONT police);

// Un bouton dont la fenêtre de table peint la face.
constexpr bool BoutonPeint(const Controle& ligne) {
    return ligne.Sorte == Genre::Bouton && ligne.CouleurFond.has_value();
}
