// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/ChoixParListe.h"

#include "qt/runtime/CadreDeFocus.h"
#include "qt/runtime/Placer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLineEdit>

ListeNommee::ListeNommee(QWidget* parent)
    : QComboBox(parent) {
    // La fenêtre surgissante qui porte la liste, quelle que soit la façon dont elle se ferme.
    view()->window()->installEventFilter(this);
}

bool ListeNommee::eventFilter(QObject* objet, QEvent* evenement) {
    // Plus tard : QComboBox cache la liste avant de lire l'élément cliqué.
    if (evenement->type() == QEvent::Hide && objet == view()->window())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!view()->isVisible())
                    view()->selectionModel()->setCurrentIndex(QModelIndex(),
                                                              QItemSelectionModel::NoUpdate);
            },
            Qt::QueuedConnection);
    return QComboBox::eventFilter(objet, evenement);
}

void ListeNommee::paintEvent(QPaintEvent* evenement) {
    QComboBox::paintEvent(evenement);
    RenforcerFocus(this, TraitDeFusion(palette()), FaceDeFusion(palette()));
}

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
