// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/ListeUnites.h"

#include "qt/runtime/CadreDeFocus.h"
#include "qt/runtime/Collage.h"
#include "qt/runtime/Placer.h"
#include "qt/runtime/Texte.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLineEdit>

ListeDesUnites::ListeDesUnites(QWidget* parent)
    : QComboBox(parent) {
    // La fenêtre surgissante qui porte la liste, quelle que soit la façon dont elle se ferme.
    view()->window()->installEventFilter(this);
    connect(view()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ListeDesUnites::NoterSelection);
    connect(view()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ListeDesUnites::NoterCourant);
}

// Un clic, une flèche ou le survol déplacent l'élément courant de la vue dans le même geste que
// sa sélection, avant ou après elle ; « Toggle » ne fait que sélectionner l'élément, et Qt s'en
// tient là : c'est ici que cela devient un choix, une fois la modification finie. L'élément courant
// seul ne les distingue pas : Qt 6.8 ouvre la liste sur un élément courant qu'il ne sélectionne
// pas. Qt refuse de défaire la seule sélection d'une liste à choix unique : liste fermée, aucun
// élément n'est sélectionné ni courant, pour que chacun se choisisse.
void ListeDesUnites::NoterSelection(const QItemSelection& choisis) {
    if (choisis.indexes().isEmpty())
        return;
    bascule_ = choisis.indexes().constFirst();
    parLaListe_ = bascule_ == courantDuGeste_;
    Attendre();
}

void ListeDesUnites::NoterCourant(const QModelIndex& courant) {
    courantDuGeste_ = courant;
    if (enAttente_ && courant == bascule_)
        parLaListe_ = true;
    // Le geste fini, l'élément courant n'en dit plus rien.
    QMetaObject::invokeMethod(
        this, [this] { courantDuGeste_ = QPersistentModelIndex(); }, Qt::QueuedConnection);
    Attendre();
}

void ListeDesUnites::Attendre() {
    if (enAttente_)
        return;
    enAttente_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            enAttente_ = false;
            ChoisirLeBascule();
            bascule_ = QPersistentModelIndex();
            if (!view()->isVisible())
                Oublier();
        },
        Qt::QueuedConnection);
}

void ListeDesUnites::Oublier() {
    if (view()->selectionModel()->hasSelection() || view()->currentIndex().isValid())
        view()->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
}

void ListeDesUnites::ChoisirLeBascule() {
    if (!bascule_.isValid() || parLaListe_)
        return;
    if (!view()->selectionModel()->isSelected(bascule_))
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

bool ListeDesUnites::eventFilter(QObject* objet, QEvent* evenement) {
    // Plus tard : QComboBox cache la liste avant de lire l'élément cliqué. Ni élément courant ni
    // sélection : voir NoterSelection.
    if (evenement->type() == QEvent::Hide && objet == view()->window())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!view()->isVisible())
                    Oublier();
            },
            Qt::QueuedConnection);
    // Le champ a le focus quand on clique dedans ; sinon la liste lui passe ses frappes.
    if (evenement->type() == QEvent::KeyPress && objet == lineEdit() &&
        CollageSansTexte(static_cast<QKeyEvent*>(evenement)))
        return true;
    return QComboBox::eventFilter(objet, evenement);
}

void ListeDesUnites::keyPressEvent(QKeyEvent* evenement) {
    if (isEditable() && CollageSansTexte(evenement)) {
        evenement->accept();
        return;
    }
    QComboBox::keyPressEvent(evenement);
}

void ListeDesUnites::paintEvent(QPaintEvent* evenement) {
    QComboBox::paintEvent(evenement);
    RenforcerFocus(this, TraitDeFusion(palette()), FaceDeFusion(palette()));
}

QComboBox* ListeUnites(QWidget* fenetre, const Controle& ligne) {
    auto* liste = Creer<ListeDesUnites>(fenetre, ligne);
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
