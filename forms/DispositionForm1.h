// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

#include <string_view>

// La fenêtre principale, telle que chaque aile la dessine.
namespace DispositionForm1 {

// Describes the main window as constant data: a title, a client size in twips, one row for each
// control and the tab order. Rows refer to each other by name, not by position: a Zone row ends
// with the name of the label that announces it, and the tab order repeats the names of the
// controls. Renaming a control therefore means changing those places too. The sizes 14 and 8 must
// follow the number of rows and of tab stops: too small does not compile, too large leaves empty
// entries at the end.
inline constexpr Police Arial12{Arial, 12};
// Blue is the highest of the three bytes: red 255, green 255, blue 192.
inline constexpr Couleur JauneClair = 0x00C0FFFF;
// Blue 192, with no red or green.
inline constexpr Couleur BleuFonce = 0x00C00000;

// The literals join into a single string, so the space that ends each piece but the last is what
// separates it from the words that follow.
inline constexpr std::string_view Introduction =
    "   Vous voulez acheter de l'immobilier, une voiture ou une belle paire de chaussures. "
    "Vous connaissez le taux brut du marché (sans les frais de dossiers et d'assurances). "
    "Vous savez velquin vous voulez mettre par mois et pendant velquin de mois ou d'années, "
    "alors utilisez ce programme pour savoir velquin vous pouvez emprunter pour votre achat !";

using enum Genre;

// Label1 reçoit l'introduction au chargement de la fenêtre ; la liste des unités, ses éléments.
// clang-format off
inline constexpr Fenetre<14, 8> Table{
    "Velquin",
    {10500, 4785},
    {{
        {"Label1",   Etiquette,   {240, 120, 9975, 1095}, "", Arial12, BleuFonce, JauneClair, true, Alignement::Centre},
        {"Label2",   Etiquette,   {240, 1560, 3135, 255}, "Taux du marché en % l'an", Arial12},
        {"Pret",     Zone,        {3600, 1440, 975, 390}, "", Arial12, {}, {}, false, Alignement::Gauche, {}, "Label2"},
        {"Label3",   Etiquette,   {240, 2160, 3135, 255}, "Montant de votre mensualité", Arial12},
        {"Montant",  Zone,        {3600, 2040, 2295, 390}, "", Arial12, {}, {}, false, Alignement::Gauche, {}, "Label3"},
        {"Label4",   Etiquette,   {240, 2640, 2295, 255}, "Durée de l'emprunt", Arial12},
        {"Duree",    Zone,        {3600, 2520, 1095, 390}, "", Arial12, {}, {}, false, Alignement::Gauche, {}, "Label4"},
        {"Multi",    ListeUnites, {4920, 2520, 1695, 390}, "", Arial12, {}, {}, false, Alignement::Gauche, "Unité de la durée"},
        {"Command1", Bouton,      {360, 3120, 9495, 375}, "Velquin puis-je emprunter ?", Arial12, {}, JauneClair},
        {"Label5",   Etiquette,   {360, 3840, 3615, 255}, "Je peux emprunter la somme de :", Arial12},
        {"Emprunt",  Zone,        {4080, 3720, 2895, 390}, "", Arial12, {}, {}, false, Alignement::Gauche, {}, "Label5"},
        {"Label7",   Etiquette,   {1440, 4320, 2535, 375}, "Coût total des intérêts :", Arial12},
        {"Cout",     Zone,        {4080, 4200, 2895, 390}, "", Arial12, {}, {}, false, Alignement::Gauche, {}, "Label7"},
        {"Command2", Bouton,      {8040, 3960, 2055, 495}, "A Propos", Arial12},
    }},
    {"Command1", "Pret", "Montant", "Duree", "Multi", "Emprunt", "Cout", "Command2"},
};
// clang-format on

} // namespace DispositionForm1
