// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Accessibilite.h"

#include "forms/LienAdresse.h"

#include <QAccessibleWidget>

namespace {

class LienAccessible : public QAccessibleWidget {
public:
    explicit LienAccessible(LienAdresse* lien)
        : QAccessibleWidget(lien, QAccessible::Link) {}

    QString text(QAccessible::Text quoi) const override {
        if (quoi == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<LienAdresse*>(widget())->text();
        return QAccessibleWidget::text(quoi);
    }

    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<LienAdresse*>(widget())->Ouvrir();
        else
            QAccessibleWidget::doAction(action);
    }
};

// Qt annonce un QWidget de premier niveau comme un simple « client » ; une fenêtre à nous est
// une classe tirée directement de QWidget.
bool EstUneDeNosFenetres(const QString& classe, const QWidget* w) {
    const QMetaObject* meta = w->metaObject();
    return w->isWindow() && meta->superClass() == &QWidget::staticMetaObject &&
           classe == QLatin1String(meta->className());
}

QAccessibleInterface* Fabrique(const QString& classe, QObject* objet) {
    auto* widget = qobject_cast<QWidget*>(objet);
    if (!widget)
        return nullptr;
    if (auto* lien = qobject_cast<LienAdresse*>(widget);
        lien && classe == QLatin1String(LienAdresse::staticMetaObject.className()))
        return new LienAccessible(lien);
    if (EstUneDeNosFenetres(classe, widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void DeclarerAccessibilite() {
    static const bool declaree = (QAccessible::installFactory(&Fabrique), true);
    Q_UNUSED(declaree);
}
