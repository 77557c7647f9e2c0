// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// Ce que demande la ligne de commande, lue avant qu'aucune application Qt n'existe : l'aide
// et la version doivent marcher sans affichage, et une erreur d'usage ne doit ouvrir aucune
// fenêtre.
struct Commande {
    enum class Suite { Lancer, Aide, Version, Erreur };
    Suite Faire = Suite::Lancer;
    std::string Erreur; // le message complet, sans fin de ligne, quand Faire vaut Erreur
    bool PlateformeChoisie = false; // -platform : Qt cherche lui-même son affichage
    std::string Ecran;              // la valeur de -display, qui l'emporte sur DISPLAY
};

// Les options de Qt sont reconnues (et leur valeur sautée) mais laissées dans argv, que Qt
// relira. La première option décisive gagne : « --help --nimportequoi » affiche l'aide.
Commande LireLigneCommande(int argc, const char* const* argv, std::string_view commande);

// Le texte de --help, avec sa fin de ligne.
std::string TexteAide(std::string_view commande, std::string_view adresse);
