// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "web/runtime/Balises.h"

#include <string>
#include <string_view>

// La liste des unités : un champ éditable, un bouton qui ouvre la liste, et la liste (rôle
// listbox), écrits dans sa boîte. Choisir un élément, à la souris ou au clavier, appelle le
// gestionnaire de choix ; taper dans le champ, celui de changement (web/runtime/liaison.js
// relie les événements). Le champ prend le focus, dans la tabulation ou non, et porte le nom de
// la liste.
void EcrireListe(const std::string& id, std::string_view nom, bool focalisable, Balises& html);
void AjouterElement(std::string_view id, std::string_view texte);
