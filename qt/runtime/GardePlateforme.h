// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Quand aucune plateforme ne démarre, la construction de la QApplication finit par qFatal :
// conseil anglais, abort() et fichier core. Tant que la garde est levée, les messages de Qt
// sont retenus, et ce que les bibliothèques sous Qt écrivent d'elles-mêmes sur la sortie d'erreur
// est jeté ; un message fatal les jette, écrit « message » sur la sortie d'erreur et
// termine le processus par le code 1. Lachée, elle rend les messages retenus au gestionnaire
// d'avant, qui reprend sa place. Une seule garde à la fois.
class GardePlateforme {
public:
    explicit GardePlateforme(std::string message);
    ~GardePlateforme();
    GardePlateforme(const GardePlateforme&) = delete;
    GardePlateforme& operator=(const GardePlateforme&) = delete;

    void Lacher();
    // Lâchée sans rien rendre : le programme s'arrête avec sa propre phrase.
    void Oublier();

private:
    bool levee_ = true;
};
