// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

#include <QFont>
#include <functional>
#include <string_view>

// La police que le programme emporte : Liberation Sans réduite aux caractères des fenêtres,
// renommée (la licence SIL OFL réserve le nom « Liberation »). Mêmes mesures qu'Arial.
inline constexpr std::string_view PoliceEmportee = "Velquin Sans";

// La famille à demander pour « famille », d'après les familles présentes : celle de
// FamilleChoisie si elle est là ; sinon, quand sa remplaçante a les mesures d'Arial, une autre
// face aux mesures d'Arial présente, sinon PoliceEmportee. Une famille sans remplaçante reste
// elle-même, à la substitution de fontconfig.
std::string_view ChoisirFamille(std::string_view famille,
                                const std::function<bool(std::string_view)>& presente);

// La police d'une ligne de table, de graisse normale. Chaque famille n'est cherchée qu'une fois ;
// la police emportée n'est chargée que si elle doit servir.
QFont CreerPolice(const Police& police);
