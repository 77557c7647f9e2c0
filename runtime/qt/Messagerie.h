// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

class QUrl;
class QWidget;

// Ce qui remet un lien au bureau ; les tests le remplacent pour ne pas dépendre de la
// messagerie de la machine.
extern bool (*OuvrirLien)(const QUrl& lien);

// Demande au bureau d'écrire à l'adresse. S'il n'y parvient pas, un petit message le dit, au-dessus
// de la fenêtre : le texte donné, puis l'adresse à sélectionner et à copier.
void EcrireA(QWidget* fenetre, std::string_view adresse, std::string_view explication);
