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

COLORREF TexteLisible(const Controle& ligne, COLORREF texte, COLORREF fond, COLORREF texteDuTheme) {
    const int points = ligne.Fonte ? ligne.Fonte->Points : 12;
    switch (RetoucheDuTexte(ligne, Contraste(EnComposantes(texte), EnComposantes(fond)), points)) {
    case Retouche::Aucune:
        break;
    case Retouche::TexteFixe:
        return texteDuTheme;
    case Retouche::TexteDuTheme: {
        const Rvb lisible = NoirOuBlanc(EnComposantes(fond));
        return RGB(lisible.Rouge, lisible.Vert, lisible.Bleu);
    }
    }
    return texte;
}
