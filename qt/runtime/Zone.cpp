// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/Zone.h"

#include "forms/Saisie.h"
#include "qt/runtime/CadreDeFocus.h"
#include "qt/runtime/Collage.h"
#include "qt/runtime/Placer.h"
#include "qt/runtime/Texte.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <QToolTip>
#include <QValidator>
#include <limits>

namespace {

// Qt rend l'état d'avant à toute modification jugée invalide : frappe, collage, dépôt, ou texte
// écrit par l'accessibilité. Le texte que le programme écrit lui-même n'est pas jugé.
class LongueurBornee : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& texte, int&) const override {
        if (texte.size() <= qsizetype(LongueurMaxSaisie))
            return Acceptable;
        if (auto* zone = qobject_cast<QWidget*>(parent()))
            QToolTip::showText(zone->mapToGlobal(QPoint(0, zone->height())),
                               Texte(MessageSaisieTropLongue), zone);
        return Invalid;
    }
};

} // namespace

void ZoneDeSaisie::paintEvent(QPaintEvent* evenement) {
    QLineEdit::paintEvent(evenement);
    RenforcerFocus(this, TraitDeFusion(palette()), FaceDeFusion(palette()));
}

namespace {

// Au-delà, chaque clignotement du curseur mesure puis repeint toute la ligne (cursorToX,
// boundingBox) : quelques millisecondes à 100 000 caractères, deux fois par seconde. Un nombre
// n'a pas mille caractères ; le curseur reste alors allumé, sans clignoter.
constexpr qsizetype LongueurCurseurFixe = 1000;

} // namespace

void ZoneDeSaisie::AjusterClignotement() {
    // La durée est celle de toute l'application, mais seule la zone qui a le focus clignote.
    static const int duree = QGuiApplication::styleHints()->cursorFlashTime();
    const bool fixe = hasFocus() && text().size() > LongueurCurseurFixe;
    const int voulue = fixe ? 0 : duree;
    if (QGuiApplication::styleHints()->cursorFlashTime() != voulue)
        QGuiApplication::styleHints()->setCursorFlashTime(voulue);
}

void ZoneDeSaisie::focusInEvent(QFocusEvent* evenement) {
    QLineEdit::focusInEvent(evenement);
    AjusterClignotement();
}

void ZoneDeSaisie::focusOutEvent(QFocusEvent* evenement) {
    AjusterClignotement();
    QLineEdit::focusOutEvent(evenement);
}

void ZoneDeSaisie::keyPressEvent(QKeyEvent* evenement) {
    if (CollageSansTexte(evenement)) {
        evenement->accept();
        return;
    }
    QLineEdit::keyPressEvent(evenement);
}

QLineEdit* Zone(QWidget* fenetre, const Controle& ligne) {
    auto* zone = Creer<ZoneDeSaisie>(fenetre, ligne);
    // Qt garde par défaut 32 767 caractères et jette le reste sans rien dire : la limite est la
    // nôtre, et dite.
    zone->setMaxLength(std::numeric_limits<int>::max());
    zone->setValidator(new LongueurBornee(zone));
    QObject::connect(zone, &QLineEdit::textChanged, zone, &ZoneDeSaisie::AjusterClignotement);
    return zone;
}
