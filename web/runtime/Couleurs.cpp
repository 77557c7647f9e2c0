// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/runtime/Couleurs.h"

#include <array>
#include <cstdio>

std::string EnCss(Rvb valeur) {
    std::array<char, 8> texte{};
    std::snprintf(texte.data(), texte.size(), "#%02x%02x%02x", valeur.Rouge, valeur.Vert,
                  valeur.Bleu);
    return texte.data();
}

std::string EnCss(Couleur valeur) {
    if (!CouleurSysteme(valeur))
        return EnCss(EnRvb(valeur));
    switch (NumeroSysteme(valeur)) {
    case NumeroSysteme(FondFenetre):
        return "Canvas";
    case NumeroSysteme(TexteFenetre):
        return "CanvasText";
    case NumeroSysteme(FaceBouton):
        return "ButtonFace";
    case NumeroSysteme(TexteBouton):
        return "ButtonText";
    default:
        // Les autres numéros ne servent à aucune table : le texte du thème.
        return "CanvasText";
    }
}
