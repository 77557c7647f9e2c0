// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/ListeUnites.h"

#include "forms/Controle.h"

#include <QComboBox>
#include <QLineEdit>

QComboBox* ListeUnites(QWidget* fenetre, const Controle& ligne) {
    auto* liste = new QComboBox(fenetre);
    Placer(liste, ligne);
    liste->setEditable(true);
    liste->setInsertPolicy(QComboBox::NoInsert);
    liste->setCompleter(nullptr);
    // Qt picks the item matching the field when Enter is pressed or the field loses the
    // focus; here that is typing, not choosing.
    QObject::disconnect(liste->lineEdit(), &QLineEdit::returnPressed, liste, nullptr);
    QObject::disconnect(liste->lineEdit(), &QLineEdit::editingFinished, liste, nullptr);
    return liste;
}
