// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Une fenêtre sur un écran plus étroit qu'elle, ou dont le texte grossit : ses contrôles remis en
// lignes plutôt que la fenêtre réduite. Tout en twips, sans aucune boîte à outils ; chaque aile le
// dessine à sa façon, la hauteur de chaque contrôle pouvant croître avec son texte.

#include "forms/Disposition.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

// Le côté minimal d'une cible : 24 pixels partout, 44 sous le doigt (à 15 twips le pixel).
inline constexpr int CibleMinimale = 360, CibleAuDoigt = 660;
// La marge autour des lignes et l'écart entre deux contrôles, sur une ligne ou d'une ligne à
// l'autre.
inline constexpr int MargeEmpilee = 120, EcartEmpile = 120;

// Ce dont dispose la fenêtre.
struct Contraintes {
    int Largeur;               // la zone cliente possible, twips
    int Texte = 1000;          // la taille du texte, en millièmes de celle des tables
    int Cible = CibleMinimale; // twips
    bool Deborde = false;      // un texte sort de sa boîte de table (police, espacement)
};

struct Place {
    std::size_t Rang;       // la ligne de la table
    struct Rectangle Cadre; // twips ; la hauteur est un minimum
    int Ligne;              // la ligne d'empilement, 0 pour la table telle quelle
};

struct DispositionChoisie {
    bool Empilee;
    Taille Client;
    std::vector<Place> Places; // dans l'ordre du document
};

// L'ordre de lecture et de tabulation : d'abord ce qui n'est ni dans la tabulation ni l'étiquette
// d'un contrôle qui y est, dans l'ordre de la table ; puis la tabulation, chaque contrôle derrière
// l'étiquette qui le nomme.
std::vector<std::size_t> OrdreDeLecture(std::span<const Controle> controles,
                                        std::span<const std::string_view> tabulation);

// La table telle quelle quand elle tient : toute sa largeur, le texte à sa taille et dans ses
// boîtes, chaque cible assez grande. Sinon les contrôles dans l'ordre de lecture, en lignes : une
// ligne prend les suivants qui partagent la hauteur de son premier dans la table, tant qu'ils
// tiennent ; une étiquette dont le contrôle ne tient pas à côté d'elle reste seule. Chaque ligne
// remplit la largeur, les images gardant leur taille.
DispositionChoisie Disposer(std::span<const Controle> controles, Taille client,
                            std::span<const std::string_view> tabulation, const Contraintes& c);

template <std::size_t N, std::size_t M>
DispositionChoisie Disposer(const Fenetre<N, M>& table, const Contraintes& c) {
    return Disposer(table.Controles, table.Client, table.Tabulation, c);
}
