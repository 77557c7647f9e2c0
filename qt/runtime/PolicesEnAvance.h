// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

// fontconfig lit sa configuration et ses caches au premier texte : le tiers du démarrage, que
// la fenêtre attendait. Un autre fil le fait pendant que Qt charge sa plateforme et se connecte
// à l'affichage ; Attendre() avant la première police, sans quoi Qt recommencerait la lecture
// à côté. Attendre deux fois ne coûte rien, et la destruction attend aussi.
class PolicesEnAvance {
public:
    PolicesEnAvance();
    void Attendre();

private:
    std::jthread fil_;
};
