// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/Reponses.h"

// Ce que l'édition Windows sait du programme qu'elle démarre.
struct Projet : Identite {
    void (*OuvrirFenetreDemarrage)(int commandeAffichage);
};

// Lit la ligne de commande de Windows ; l'aide, la version et les erreurs d'usage sortent
// comme sous Linux (codes 0, 0 et 2 ; 1 si le texte ne s'écrit pas), sans fenêtre. Sinon ouvre
// la fenêtre de démarrage et sert les messages jusqu'à la fermeture de la dernière fenêtre.
int Demarrer(const Projet& projet, int commandeAffichage);
