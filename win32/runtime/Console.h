// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// Un programme du sous-système graphique n'a pas de console à lui : le texte va à la sortie
// (ou à l'erreur) héritée quand elle est redirigée, sinon à la console d'où il a été lancé,
// sinon dans une boîte de message.
void Afficher(std::string_view texte, bool erreur);
