// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

class QPushButton;
class QWidget;

// Un bouton placé par sa ligne. Entrée le presse quand il a le focus, comme Espace ; il n'est
// le bouton par défaut de personne, si bien qu'Entrée dans une zone de saisie ne presse rien.
QPushButton* Bouton(QWidget* fenetre, const Controle& ligne);
