// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Une option que le programme ne lit pas lui-même : sa boîte à outils graphique la relira
// dans argv. Chaque édition fournit sa liste ; sans liste, toute option de ce genre est une
// erreur d'usage. Un tiret ou deux : « -platform » et « --platform » sont la même option.
struct OptionTransmise {
    enum class Valeur {
        Aucune,   // « -reverse »
        Suivante, // « -platform xcb » : l'argument suivant, quel qu'il soit
        Egal,     // « -style=Fusion » : ce qui suit « = », éventuellement rien
    };
    std::string_view Nom; // sans tiret
    Valeur Prend;
};

// Ce qu'une option transmise a pris de la ligne de commande.
struct OptionLue {
    std::string Nom;    // sans tiret ni « = »
    std::string Valeur; // vide pour une option sans valeur
    bool operator==(const OptionLue&) const = default;
};

// Ce que demande la ligne de commande, lue avant que la boîte à outils n'existe : l'aide et la
// version doivent marcher sans affichage, et une erreur d'usage ne doit ouvrir aucune fenêtre.
struct Commande {
    enum class Suite { Lancer, Aide, Version, Erreur };
    Suite Faire = Suite::Lancer;
    std::string Erreur; // le message complet, sans fin de ligne, quand Faire vaut Erreur
    std::vector<OptionLue> Transmises; // dans l'ordre de la ligne de commande
    // Le dernier argument est le « -- » qui clôt les options : la boîte à outils n'a pas à le
    // voir (une valeur « -- » d'option, elle, reste).
    bool FinOptions = false;
};

// Les options transmises sont reconnues (et leur valeur sautée) mais laissées dans argv. La
// première option décisive gagne : « --help --nimportequoi » affiche l'aide. « -- » clôt les
// options ; le programme ne prend aucun argument, donc rien ne peut le suivre.
Commande LireLigneCommande(int argc, const char* const* argv, std::string_view commande,
                           std::span<const OptionTransmise> transmises = {});

// La valeur de la dernière option transmise de ce nom, comme la boîte à outils la lira ;
// nullptr si elle n'apparaît pas.
const std::string* ValeurTransmise(const Commande& commande, std::string_view nom);

// Ce qui change d'une édition à l'autre dans le texte de --help.
struct Aide {
    // Le paragraphe, avec ses fins de ligne, qui décrit les options de la boîte à outils.
    std::string_view OptionsTransmises = {};
    // Ce que dit le code 1 en plus d'une aide impossible à écrire, en 23 caractères au plus
    // pour tenir en 80 colonnes.
    std::string_view EchecLancement = "aucun affichage disponible";
    bool BarreOblique = false; // « /? » demande aussi l'aide (Windows)
};

// Le texte de --help, avec sa fin de ligne : chaque ligne tient en 80 colonnes.
std::string TexteAide(std::string_view commande, std::string_view adresse, const Aide& aide);
std::string TexteAide(std::string_view commande, std::string_view adresse,
                      std::string_view optionsTransmises = {});
