// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/runtime/Rangement.h"

std::size_t Nommante(std::span<const Controle> controles, std::size_t zone) {
    if (zone == 0 || zone >= controles.size() || controles[zone].Sorte != Genre::Zone ||
        controles[zone - 1].Sorte != Genre::Etiquette)
        return controles.size();
    return zone - 1;
}
