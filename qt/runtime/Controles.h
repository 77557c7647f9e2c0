// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

#include <QWidget>
#include <span>
#include <vector>

// Les contrôles d'une fenêtre, un par ligne de sa table, dans l'ordre de la table et chacun du
// genre de sa ligne : une ligne ajoutée à une table paraît sans rien écrire de plus. Chaque zone
// est nommée aux lecteurs d'écran par l'étiquette que sa ligne désigne.
class Controles {
public:
    Controles(QWidget* fenetre, std::span<const Controle> lignes);

    // Le contrôle d'une ligne de la table, de la classe que son genre donne.
    template <class T> T* De(const Controle& ligne) const {
        auto* controle = qobject_cast<T*>(Widget(ligne));
        if (!controle)
            qFatal("contrôle d'une autre classe que son genre");
        return controle;
    }

private:
    [[nodiscard]] QWidget* Widget(const Controle& ligne) const;

    std::span<const Controle> lignes_;
    std::vector<QWidget*> widgets_;
};
