// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Les numéros des contrôles et les noms de classe des fenêtres de l'aile Win32 : le programme
// et ceux qui le pilotent de l'extérieur (les tests sous Wine) les tirent d'ici, sans windows.h.

#include "forms/Disposition.h"

#include <array>
#include <cstddef>
#include <string_view>

// Le premier numéro : au-dessus de IDOK, IDCANCEL et des autres numéros réservés.
inline constexpr int PremierIdentifiant = 1000;

// Le numéro du contrôle de la ligne i de la table : PremierIdentifiant + i.
template <std::size_t N>
constexpr int IdentifiantControle(const std::array<Controle, N>& table, std::string_view nom) {
    for (std::size_t i = 0; i < N; ++i)
        if (table[i].Nom == nom)
            return PremierIdentifiant + int(i);
    throw "contrôle absent de la disposition";
}

template <std::size_t N, std::size_t M>
constexpr int IdentifiantControle(const Fenetre<N, M>& fenetre, std::string_view nom) {
    return IdentifiantControle(fenetre.Controles, nom);
}

// Les classes des fenêtres de premier niveau.
inline constexpr const wchar_t* ClasseForm1 = L"VelquinForm1";
inline constexpr const wchar_t* ClasseAbout = L"VelquinAbout";
// Le message qui donne l'adresse quand aucun programme de messagerie ne s'ouvre : une fenêtre
// possédée par About, son texte, l'adresse dans une zone en lecture seule, et un bouton OK
// (IDOK, 1).
inline constexpr const wchar_t* ClasseSansMessagerie = L"VelquinSansMessagerie";
inline constexpr int IdentifiantMessage = PremierIdentifiant;
inline constexpr int IdentifiantAdresse = PremierIdentifiant + 1;
