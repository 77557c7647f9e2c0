// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/Zone.h"

#include "qt/runtime/CadreDeFocus.h"
#include "qt/runtime/Placer.h"

#include <limits>

void ZoneDeSaisie::paintEvent(QPaintEvent* evenement) {
    QLineEdit::paintEvent(evenement);
    RenforcerFocus(this, TraitDeFusion(palette()), FaceDeFusion(palette()));
}

QLineEdit* Zone(QWidget* fenetre, const Controle& ligne) {
    auto* zone = Creer<ZoneDeSaisie>(fenetre, ligne);
    // Qt garde par défaut 32 767 caractères et jette le reste sans rien dire.
    zone->setMaxLength(std::numeric_limits<int>::max());
    return zone;
}
