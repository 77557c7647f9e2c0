// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// « mailto: » et une seule boîte, l'adresse en UTF-8. Tout sauf les lettres, les chiffres,
// « -._~ » et le dernier « @ » est encodé en pour-cent : une adresse ne peut jamais ajouter un
// en-tête, un second destinataire, un fragment ni un autre schéma.
std::string LienCourriel(std::string_view adresse);
