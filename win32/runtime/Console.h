// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// Ce qui montre un texte qu'aucune sortie ni console ne prend.
enum class Secours {
    Boite, // une boîte de message, si le bureau se voit (lancé depuis l'Explorateur)
    Aucun, // rien : un script ne doit jamais attendre un clic
};

// Le texte va à la sortie (ou à l'erreur) héritée quand il y en a une, sinon à la console d'où
// le programme a été lancé, sinon au secours. Faux si rien ne l'a pris : une sortie qui existe
// mais refuse le texte (tube fermé, disque plein) ne se rattrape pas par une boîte.
bool Afficher(std::string_view titre, std::string_view texte, bool erreur, Secours secours);
