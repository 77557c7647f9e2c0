// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/runtime/Couleurs.h"

#include "forms/Contraste.h"

COLORREF EnCouleur(Couleur valeur) {
    if (CouleurSysteme(valeur))
        return GetSysColor(NumeroSysteme(valeur));
    return EnCouleur(EnRvb(valeur));
}

COLORREF EnCouleur(Rvb c) {
    return RGB(c.Rouge, c.Vert, c.Bleu);
}

namespace {

Rvb EnComposantes(COLORREF c) {
    return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

} // namespace

COLORREF TexteLisible(const Controle& ligne, COLORREF texte, COLORREF fond) {
    const int points = ligne.Fonte ? ligne.Fonte->Points : 12;
    return EnCouleur(::TexteLisible(ligne, EnComposantes(texte), EnComposantes(fond), points));
}
