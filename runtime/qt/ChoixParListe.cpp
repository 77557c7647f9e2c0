// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qt/ChoixParListe.h"

#include "runtime/qt/Placer.h"

#include <QComboBox>
#include <QLineEdit>

QComboBox* ChoixParListe(QWidget* fenetre, const Controle& ligne) {
    auto* liste = Creer<ListeNommee>(fenetre, ligne);
    liste->setEditable(true);
    liste->setInsertPolicy(QComboBox::NoInsert);
    liste->setCompleter(nullptr);
    // Qt choisit l'élément égal au champ sur Entrée ou à la perte du focus ; ici, taper
    // n'est pas choisir.
    QObject::disconnect(liste->lineEdit(), &QLineEdit::returnPressed, liste, nullptr);
    QObject::disconnect(liste->lineEdit(), &QLineEdit::editingFinished, liste, nullptr);
    return liste;
}
