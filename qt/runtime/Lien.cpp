// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/Lien.h"

#include "qt/resources/Icone.h"
#include "qt/runtime/CadreDeFocus.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

Lien::Lien(QWidget* parent)
    : QLabel(parent) {
    setFocusPolicy(Qt::TabFocus);
    // Sur l'adresse, le pointeur est l'icône du programme.
    setCursor(QCursor(ImageProgramme()));
    // De la place pour le côté gauche du cadre de focus, que l'adresse touche sinon.
    setContentsMargins(3, 0, 0, 0);
}

void Lien::Ouvrir() {
    emit Ouvert();
}

void Lien::mouseDoubleClickEvent(QMouseEvent* evenement) {
    DoubleClic = true;
    QLabel::mouseDoubleClickEvent(evenement);
}

void Lien::mouseReleaseEvent(QMouseEvent* evenement) {
    // La seconde moitié d'un double clic n'est pas un second clic.
    const bool clic = evenement->button() == Qt::LeftButton && !DoubleClic &&
                      rect().contains(evenement->position().toPoint());
    DoubleClic = false;
    QLabel::mouseReleaseEvent(evenement);
    if (clic)
        Ouvrir();
}

void Lien::keyPressEvent(QKeyEvent* evenement) {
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

void Lien::paintEvent(QPaintEvent* evenement) {
    QLabel::paintEvent(evenement);
    if (!hasFocus())
        return;
    // Le cadre de Fusion, un voile d'accent, ne se voit sur aucun thème : celui des autres
    // contrôles, autour du texte, lisible sur le fond de l'adresse.
    const QRect texte =
        fontMetrics().boundingRect(contentsRect(), int(alignment()) | Qt::TextWordWrap, text());
    const QColor fond = palette().color(backgroundRole());
    QPainter peintre(this);
    PeindreCadreDeFocus(peintre, texte.adjusted(-3, 0, 3, 4).intersected(rect()),
                        CouleursDeFocus(AccentDeFocus(window()->palette()), fond, fond));
}
