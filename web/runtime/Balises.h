// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// Un morceau de HTML écrit d'un trait, donné ensuite à la page en un seul appel : une fenêtre
// entière coûte un passage vers le navigateur au lieu de centaines. Textes et valeurs
// d'attributs échappés. Le style va dans data-style, que la page pose ensuite par le CSSOM
// (VelquinStyler) : un attribut style serait refusé sous une politique de sécurité stricte.
class Balises {
public:
    // Une balise ouverte : ses attributs et son style suivent, jusqu'au contenu ou à la fin.
    Balises& Ouvrir(std::string_view balise, std::string_view id = {});
    Balises& Attribut(std::string_view nom, std::string_view valeur);
    Balises& Style(std::string_view propriete, std::string_view valeur);
    Balises& Texte(std::string_view texte);
    // Les balises vides (img, input) ne se ferment pas.
    Balises& Fermer(std::string_view balise);
    [[nodiscard]] const std::string& Html();

private:
    void FinirOuverture();

    std::string html_;
    std::string style_;
    bool ouverte_ = false;
};

// Le texte tel qu'il se lit dans un contenu ou une valeur d'attribut entre guillemets.
std::string Echapper(std::string_view texte);
