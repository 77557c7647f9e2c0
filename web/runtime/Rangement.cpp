// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/runtime/Rangement.h"

#include <algorithm>

std::size_t Nommante(std::span<const Controle> controles, std::size_t zone) {
    if (zone == 0 || zone >= controles.size() || controles[zone].Sorte != Genre::Zone ||
        controles[zone - 1].Sorte != Genre::Etiquette)
        return controles.size();
    return zone - 1;
}

std::vector<std::size_t> OrdreDuDocument(std::span<const Controle> controles,
                                         std::span<const std::string_view> tabulation) {
    std::vector<bool> range(controles.size(), false);
    std::vector<std::size_t> suite;
    for (const std::string_view nom : tabulation) {
        const auto ligne = std::find_if(controles.begin(), controles.end(),
                                        [nom](const Controle& c) { return c.Nom == nom; });
        const auto rang = static_cast<std::size_t>(ligne - controles.begin());
        if (ligne == controles.end() || range[rang])
            continue;
        if (const std::size_t nommante = Nommante(controles, rang);
            nommante < controles.size() && !range[nommante]) {
            suite.push_back(nommante);
            range[nommante] = true;
        }
        suite.push_back(rang);
        range[rang] = true;
    }
    std::vector<std::size_t> ordre;
    for (std::size_t i = 0; i < controles.size(); ++i)
        if (!range[i])
            ordre.push_back(i);
    ordre.insert(ordre.end(), suite.begin(), suite.end());
    return ordre;
}
