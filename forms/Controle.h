// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Couleur.h"
#include "forms/Gabarit.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

class QWidget;

struct Police {
    std::string_view Famille;
    int Points;
};

// Une ligne de la table de disposition d'une fenêtre. Ce qui est omis, police ou couleur,
// reste celui du style.
struct Controle {
    std::string_view Nom;
    Rectangle Cadre;
    std::optional<Police> Fonte = {};
    std::optional<Couleur> Texte = {};
    std::optional<Couleur> Fond = {};
};

// La ligne d'une table par son nom ; un nom absent de la table ne compile pas.
template <std::size_t N>
consteval const Controle& Ligne(const std::array<Controle, N>& table, std::string_view nom) {
    const auto* ligne =
        std::find_if(table.begin(), table.end(), [nom](const Controle& c) { return c.Nom == nom; });
    if (ligne == table.end())
        throw "contrôle absent de la disposition";
    return *ligne;
}

// Nomme le contrôle d'après sa ligne et lui donne sa place, sa police et ses couleurs.
void Placer(QWidget* controle, const Controle& ligne);

template <class T> T* Creer(QWidget* fenetre, const Controle& ligne) {
    auto* controle = new T(fenetre);
    Placer(controle, ligne);
    return controle;
}
