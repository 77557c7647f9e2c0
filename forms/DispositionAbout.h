// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Configuration.h"
#include "forms/Disposition.h"

#include <string_view>

// La fenêtre A Propos, telle que chaque aile la dessine.
namespace DispositionAbout {

inline constexpr Police MsSansSerif12{MsSansSerif, 12}, MsSansSerif18{MsSansSerif, 18};
inline constexpr Couleur Rouge = 0x000000FF;
inline constexpr Couleur Bleu = 0x00FF0000;

using enum Genre;

// clang-format off
inline constexpr Fenetre<8, 2> Table{
    "A Propos de Velquin",
    {8070, 6075},
    {{
        {"Picture1",  Image,     {120, 240, 2175, 2175}, "", {}, TexteBouton, FondFenetre, false, Alignement::Gauche, "Billet de cent, recto et verso"},
        {"Label1",    Etiquette, {4200, 240, 1935, 495}, "Velquin", MsSansSerif18, Rouge, FaceBouton, true},
        {"Label2",    Etiquette, {4080, 960, 3855, 375}, "version 1 du 21/10/2006", MsSansSerif12, TexteBouton, FaceBouton, true},
        {"Label3",    Etiquette, {3960, 1680, 3855, 375}, "par l'équipe Velquin", MsSansSerif12, Bleu, FaceBouton, true},
        {"Label4",    Etiquette, {240, 3000, 7575, 615}, "Si ce logiciel vous a plu, ou que vous souhaitez le voir évoluer, n'hésitez pas à me contacter", MsSansSerif12, TexteBouton, FaceBouton, true},
        {"Label5",    Lien,      {1920, 3720, 4815, 495}, AdresseContact, MsSansSerif18, Rouge, FaceBouton, true},
        {"Label6",    Etiquette, {840, 4440, 6855, 495}, "Merci à Tarvane pour toutes les suggestions et les améliorations", MsSansSerif12, Bleu, FaceBouton, true},
        {"CommandOK", Bouton,    {5280, 5040, 2295, 495}, "OK", MsSansSerif18},
    }},
    // OK a le focus à l'ouverture ; l'adresse le suit.
    {"CommandOK", "Label5"},
};
// clang-format on

// Quand aucun programme de messagerie ne s'ouvre, suivi de l'adresse, à sélectionner et copier.
inline constexpr std::string_view MessageSansMessagerie =
    "Aucun programme de messagerie n'a pu être ouvert.\nVous pouvez écrire à cette adresse :\n";

} // namespace DispositionAbout
