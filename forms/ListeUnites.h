// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct Controle;
class QComboBox;
class QWidget;

// Une liste modifiable où seul un choix dans la liste choisit : rien de tapé dans le champ ne
// devient un élément ni n'en sélectionne un, quelle que soit la touche qui finit la frappe.
QComboBox* ListeUnites(QWidget* fenetre, const Controle& ligne);
