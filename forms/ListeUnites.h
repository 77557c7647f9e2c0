// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct Controle;
class QComboBox;
class QWidget;

// An editable combo box in which only a choice from the list chooses: nothing typed in
// the field becomes an item or selects one, whatever the key that ends the typing.
QComboBox* ListeUnites(QWidget* fenetre, const Controle& ligne);
