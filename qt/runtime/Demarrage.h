// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/Reponses.h"

#include <memory>
#include <string_view>

class QWidget;

// Ce que le point d'entrée dit à la routine de démarrage. Une fabrique, pas une fenêtre : aucun
// widget ne peut exister avant la QApplication.
struct Projet : Identite {
    std::string_view Bureau; // le nom de l'entrée de bureau, sans « .desktop »
    std::unique_ptr<QWidget> (*FenetreDemarrage)();
};

// Lit la ligne de commande (aide, version, erreur d'usage : code 0, 0 ou 2, sans fenêtre ; 1
// si l'aide ou la version n'a pas pu s'écrire), vérifie qu'un affichage répond, crée
// l'application (code 1, en une phrase française, si aucun affichage ou si la plateforme
// demandée ne démarre pas), montre la fenêtre de démarrage et distribue les événements jusqu'à
// ce qu'aucune fenêtre du programme ne reste. Toute fenêtre fermée est détruite, et celles
// encore ouvertes quand la boucle s'arrête le sont à la fin. Rend le code de sortie.
int Demarrer(int argc, char** argv, const Projet& projet);
