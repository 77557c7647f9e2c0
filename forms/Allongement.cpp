// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Allongement.h"

#include <algorithm>

void Allonger(DispositionChoisie& d, std::span<const int> hauteurs) {
    if (!d.Empilee)
        return;
    int descente = 0;
    for (std::size_t debut = 0; debut < d.Places.size();) {
        std::size_t fin = debut;
        // Le haut de la ligne est celui de son plus haut contrôle, que Disposer n'a pas décalé.
        int haut = d.Places[debut].Cadre.Haut, avant = 0, apres = 0;
        for (; fin < d.Places.size() && d.Places[fin].Ligne == d.Places[debut].Ligne; ++fin) {
            const Rectangle& r = d.Places[fin].Cadre;
            haut = std::min(haut, r.Haut);
            avant = std::max(avant, r.Hauteur);
            apres = std::max({apres, r.Hauteur, fin < hauteurs.size() ? hauteurs[fin] : 0});
        }
        for (std::size_t i = debut; i < fin; ++i) {
            Rectangle& r = d.Places[i].Cadre;
            r.Hauteur = std::max(r.Hauteur, i < hauteurs.size() ? hauteurs[i] : 0);
            r.Haut = haut + descente + (apres - r.Hauteur) / 2;
        }
        descente += apres - avant;
        debut = fin;
    }
    d.Client.Hauteur += descente;
}
