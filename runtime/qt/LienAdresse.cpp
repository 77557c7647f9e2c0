// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qt/LienAdresse.h"

#include "resources/qt/Icone.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

LienAdresse::LienAdresse(QWidget* parent)
    : QLabel(parent) {
    setFocusPolicy(Qt::TabFocus);
    // Sur l'adresse, le pointeur est l'icône du programme.
    setCursor(QCursor(ImageProgramme()));
}

void LienAdresse::Ouvrir() {
    emit Ouvert();
}

void LienAdresse::mouseDoubleClickEvent(QMouseEvent* evenement) {
    DoubleClic = true;
    QLabel::mouseDoubleClickEvent(evenement);
}

void LienAdresse::mouseReleaseEvent(QMouseEvent* evenement) {
    // La seconde moitié d'un double clic n'est pas un second clic.
    const bool clic = evenement->button() == Qt::LeftButton && !DoubleClic &&
                      rect().contains(evenement->position().toPoint());
    DoubleClic = false;
    QLabel::mouseReleaseEvent(evenement);
    if (clic)
        Ouvrir();
}

void LienAdresse::keyPressEvent(QKeyEvent* evenement) {
    switch (evenement->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!evenement->isAutoRepeat())
            Ouvrir();
        evenement->accept();
        break;
    default:
        QLabel::keyPressEvent(evenement);
    }
}

void LienAdresse::paintEvent(QPaintEvent* evenement) {
    QLabel::paintEvent(evenement);
    if (!hasFocus())
        return;
    QStyleOptionFocusRect cadre;
    cadre.initFrom(this);
    // Le focus venu du clavier se montre toujours, même si le style ne le dessine qu'à la
    // demande.
    cadre.state |= QStyle::State_KeyboardFocusChange;
    cadre.backgroundColor = palette().color(backgroundRole());
    const QRect texte =
        fontMetrics().boundingRect(contentsRect(), int(alignment()) | Qt::TextWordWrap, text());
    cadre.rect = texte.adjusted(-2, 0, 2, 0).intersected(rect());
    QStylePainter peintre(this);
    peintre.drawPrimitive(QStyle::PE_FrameFocusRect, cadre);
}
