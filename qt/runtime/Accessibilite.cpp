// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/Accessibilite.h"

#include "qt/runtime/Lien.h"
#include "qt/runtime/ListeUnites.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QString>

namespace {

// Gives screen readers their own view of links, unit lists and top-level windows.
// DeclarerAccessibilite installs Fabrique, which Qt calls with an object and a class name,
// starting at the object's own class and climbing through its bases; a null answer lets the search
// go on. The two interfaces override what differs and leave the rest to QAccessibleWidget.
// Annoncer and Taire work apart from them, through the control's accessible description.
class LienAccessible : public QAccessibleWidget {
public:
    explicit LienAccessible(Lien* lien)
        : QAccessibleWidget(lien, QAccessible::Link) {}

    QString text(QAccessible::Text quoi) const override {
        // An accessible name set on the widget wins; the link's own text serves as its name only
        // when there is none.
        if (quoi == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<Lien*>(widget())->text();
        return QAccessibleWidget::text(quoi);
    }

    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        // The name compared here must be the one actionNames() offers, or the press would fall
        // through to the base class.
        if (action == pressAction())
            static_cast<Lien*>(widget())->Ouvrir();
        else
            QAccessibleWidget::doAction(action);
    }
};

// Une liste déroulante nommée par son nom accessible ; sa valeur est son élément courant, ses
// enfants son champ et sa liste, son action l'ouvre.
class ListeAccessible : public QAccessibleWidget {
public:
    explicit ListeAccessible(ListeDesUnites* liste)
        : QAccessibleWidget(liste, QAccessible::ComboBox) {}

    ListeDesUnites* liste() const { return static_cast<ListeDesUnites*>(widget()); }

    QString text(QAccessible::Text quoi) const override {
        if (quoi == QAccessible::Value)
            return liste()->currentText();
        return QAccessibleWidget::text(quoi);
    }

    QList<QObject*> enfants() const {
        // childCount(), child() and indexOfChild() all read this list, so their indexes agree: the
        // view is 0, and the field is 1 when the list is editable. A list that is not editable has
        // no field, hence the test.
        QList<QObject*> liste_{liste()->view()};
        if (liste()->lineEdit())
            liste_.append(liste()->lineEdit());
        return liste_;
    }

    int childCount() const override { return int(enfants().size()); }

    QAccessibleInterface* child(int indice) const override {
        const QList<QObject*> e = enfants();
        // An index out of range gives null instead of reading past the end of the list.
        return indice >= 0 && indice < e.size() ? QAccessible::queryAccessibleInterface(e[indice])
                                                : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* enfant) const override {
        // An object that is not among the children gives -1, as does a null interface.
        return enfant ? int(enfants().indexOf(enfant->object())) : -1;
    }

    QAccessible::State state() const override {
        QAccessible::State etat = QAccessibleWidget::state();
        etat.expandable = true;
        etat.editable = liste()->isEditable();
        // Read from the view at each request, so it stays right however the popup was opened or
        // closed.
        etat.expanded = liste()->view()->isVisible();
        return etat;
    }

    QStringList actionNames() const override {
        return QStringList(showMenuAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == showMenuAction())
            liste()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

// Qt annonce un QWidget de premier niveau comme un simple « client » ; une fenêtre à nous est
// une classe tirée directement de QWidget.
bool EstUneDeNosFenetres(const QString& classe, const QWidget* w) {
    const QMetaObject* meta = w->metaObject();
    // The direct-base test leaves out Qt's own derived windows such as QDialog. The name must also
    // be the object's own class: a Form1 matches on "Form1", not when Qt comes back with
    // "QWidget".
    return w->isWindow() && meta->superClass() == &QWidget::staticMetaObject &&
           classe == QLatin1String(meta->className());
}

QAccessibleInterface* Fabrique(const QString& classe, QObject* objet) {
    auto* widget = qobject_cast<QWidget*>(objet);
    if (!widget)
        return nullptr;
    // An object of a class derived from Lien passes the cast at once but not the name test; it
    // gets its interface when Qt climbs to Lien itself.
    if (auto* lien = qobject_cast<Lien*>(widget);
        lien && classe == QLatin1String(Lien::staticMetaObject.className()))
        return new LienAccessible(lien);
    if (auto* liste = qobject_cast<ListeDesUnites*>(widget);
        liste && classe == QLatin1String(ListeDesUnites::staticMetaObject.className()))
        return new ListeAccessible(liste);
    if (EstUneDeNosFenetres(classe, widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void DeclarerAccessibilite() {
    // A static local is initialised once, so later calls install nothing more; the comma keeps
    // true as its value.
    static const bool declaree = (QAccessible::installFactory(&Fabrique), true);
    Q_UNUSED(declaree);
}

void Annoncer(QWidget* controle, const QString& texte) {
    // Setting a different text notifies the readers by itself; for the same text, the event is
    // sent by hand below.
    if (controle->accessibleDescription() != texte) {
        controle->setAccessibleDescription(texte);
        return;
    }
    QAccessibleEvent evenement(controle, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&evenement);
}

void Taire(QWidget* controle) {
    // Form1::Montrer can call this on each keystroke: a description already empty is left alone,
    // so no needless change is announced.
    if (!controle->accessibleDescription().isEmpty())
        controle->setAccessibleDescription(QString());
}
