// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

class QWidget;

// Nomme le contrôle d'après sa ligne et lui donne sa place, sa police et ses couleurs.
void Placer(QWidget* controle, const Controle& ligne);

template <class T> T* Creer(QWidget* fenetre, const Controle& ligne) {
    auto* controle = new T(fenetre);
    Placer(controle, ligne);
    return controle;
}
