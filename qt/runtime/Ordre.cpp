// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/Ordre.h"

#include "qt/runtime/Texte.h"

#include <QWidget>

namespace {

QWidget* Enfant(QWidget* fenetre, std::string_view nom) {
    auto* controle = fenetre->findChild<QWidget*>(Texte(nom), Qt::FindDirectChildrenOnly);
    Q_ASSERT(controle);
    return controle;
}

} // namespace

void Ordonner(QWidget* fenetre, std::span<const std::string_view> noms) {
    if (noms.empty())
        return;
    QWidget* precedent = Enfant(fenetre, noms.front());
    for (std::string_view nom : noms.subspan(1)) {
        QWidget* suivant = Enfant(fenetre, nom);
        QWidget::setTabOrder(precedent, suivant);
        precedent = suivant;
    }
    Enfant(fenetre, noms.front())->setFocus();
}
