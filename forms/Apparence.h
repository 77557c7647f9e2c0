// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

// Les boutons dont la table fixe la face, peints pareil par chaque aile.
namespace Apparence {

// Le bord fin du bouton ; quand il a le focus, un trait plus sombre le double. Tous deux se
// lisent sur les faces claires des tables.
inline constexpr Rvb BordDeBouton{0x70, 0x70, 0x70};
inline constexpr Rvb TraitDeFocus{0x30, 0x30, 0x30};
inline constexpr int EpaisseurDuBord = 1, EpaisseurAuFocus = 2; // pixels

// La face enfoncée : chaque composante divisée par 1,15, la teinte gardée.
constexpr Rvb Enfoncee(Rvb face) {
    return {face.Rouge * 100 / 115, face.Vert * 100 / 115, face.Bleu * 100 / 115};
}

} // namespace Apparence
