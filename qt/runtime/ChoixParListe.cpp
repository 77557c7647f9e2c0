// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/ChoixParListe.h"

#include "qt/runtime/CadreDeFocus.h"
#include "qt/runtime/Collage.h"
#include "qt/runtime/Placer.h"
#include "qt/runtime/Texte.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLineEdit>

ListeNommee::ListeNommee(QWidget* parent)
    : QComboBox(parent) {
    // La fenêtre surgissante qui porte la liste, quelle que soit la façon dont elle se ferme.
    view()->window()->installEventFilter(this);
    connect(view()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ListeNommee::NoterSelection);
}

// Un clic, une flèche ou le survol déplacent l'élément courant de la vue avec sa sélection ;
// « Toggle » ne fait que sélectionner l'élément, et Qt s'en tient là : c'est ici que cela devient
// un choix, une fois la modification finie. Qt refuse de défaire la seule sélection d'une liste à
// choix unique : liste fermée, aucun élément n'est sélectionné, pour que chacun se choisisse.
void ListeNommee::NoterSelection(const QItemSelection& choisis) {
    if (choisis.indexes().isEmpty())
        return;
    bascule_ = choisis.indexes().constFirst();
    if (enAttente_)
        return;
    enAttente_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            enAttente_ = false;
            ChoisirLeBascule();
        },
        Qt::QueuedConnection);
}

void ListeNommee::ChoisirLeBascule() {
    if (!bascule_.isValid())
        return;
    if (bascule_ == view()->currentIndex() || !view()->selectionModel()->isSelected(bascule_))
        return;
    const int rang = bascule_.row();
    if (view()->isVisible())
        hidePopup();
    if (rang == currentIndex() && currentText() == itemText(rang))
        return;
    setCurrentIndex(rang);
    setEditText(itemText(rang));
    emit activated(rang);
    emit textActivated(itemText(rang));
}

bool ListeNommee::eventFilter(QObject* objet, QEvent* evenement) {
    // Plus tard : QComboBox cache la liste avant de lire l'élément cliqué. Ni élément courant ni
    // sélection : voir NoterSelection.
    if (evenement->type() == QEvent::Hide && objet == view()->window())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!view()->isVisible())
                    view()->selectionModel()->setCurrentIndex(QModelIndex(),
                                                              QItemSelectionModel::Clear);
            },
            Qt::QueuedConnection);
    // Le champ a le focus quand on clique dedans ; sinon la liste lui passe ses frappes.
    if (evenement->type() == QEvent::KeyPress && objet == lineEdit() &&
        CollageSansTexte(static_cast<QKeyEvent*>(evenement)))
        return true;
    return QComboBox::eventFilter(objet, evenement);
}

void ListeNommee::keyPressEvent(QKeyEvent* evenement) {
    if (isEditable() && CollageSansTexte(evenement)) {
        evenement->accept();
        return;
    }
    QComboBox::keyPressEvent(evenement);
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
    liste->lineEdit()->installEventFilter(liste);
    // Qt ne nomme le champ que par une étiquette qui le désignerait ; il n'en a pas.
    liste->lineEdit()->setAccessibleName(Texte(ligne.NomAccessible));
    // Qt choisit l'élément égal au champ sur Entrée ou à la perte du focus ; ici, taper
    // n'est pas choisir.
    QObject::disconnect(liste->lineEdit(), &QLineEdit::returnPressed, liste, nullptr);
    QObject::disconnect(liste->lineEdit(), &QLineEdit::editingFinished, liste, nullptr);
    return liste;
}
