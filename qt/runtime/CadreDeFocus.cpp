// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/CadreDeFocus.h"

#include "forms/Apparence.h"
#include "qt/runtime/Couleurs.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>

// Carries the contrast rules over to Qt colours and paints the two-line focus frame they lead to.
// RenforcerFocus tests whether the style's own line shows against the surroundings and the face;
// if not, PeindreFocus derives the frame's colours from the window's palette and draws it along
// the control's edge.
TraitsDeFocus CouleursDeFocus(const QColor& accent, const QColor& autour, const QColor& face) {
    return CouleursDeFocus(EnRvb(accent), EnRvb(autour), EnRvb(face));
}

bool SeVoit(const QColor& trait, const QColor& autour, const QColor& face) {
    return SeVoit(EnRvb(trait), EnRvb(autour), EnRvb(face));
}

QColor Autour(const QWidget* controle) {
    // Une feuille de style donne au contrôle sa face pour fond : c'est celui du parent qui
    // l'entoure.
    const QWidget* parent = controle->parentWidget();
    // A control without a parent falls back on its own Window colour.
    return parent ? parent->palette().color(parent->backgroundRole())
                  : controle->palette().color(QPalette::Window);
}

QColor TraitDeFusion(const QPalette& palette) {
    // darker(125) divides the HSV value by 1.25: 150 becomes 120 and is kept, while 255 becomes
    // 204, above 160, so the HSL lightness is set to 160.
    QColor trait = palette.color(QPalette::Highlight).darker(125);
    if (trait.value() > 160)
        trait.setHsl(trait.hue(), trait.saturation(), 160);
    return trait;
}

QColor FaceDeFusion(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base), claire = palette.color(QPalette::Light);
    // On equal lightness, Light is returned.
    return base.lightnessF() > claire.lightnessF() ? base : claire;
}

QColor AccentDeFocus(const QPalette& palette) {
    return EnCouleur(CouleursDeFocus(palette.color(QPalette::Highlight),
                                     palette.color(QPalette::Window), FaceDeFusion(palette))
                         .Dehors);
}

QColor TraitDesFacesClaires() {
    return EnCouleur(Apparence::TraitDeFocus);
}

void PeindreCadreDeFocus(QPainter& peintre, const QRect& cadre, const TraitsDeFocus& traits) {
    // The painter belongs to the caller, who gets back its pen, brush and antialiasing through
    // restore().
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing, true);
    peintre.setBrush(Qt::NoBrush);
    // Au milieu des pixels du bord, comme les styles tracent leurs cadres.
    const QRectF bord = QRectF(cadre).adjusted(0.5, 0.5, -0.5, -0.5);
    peintre.setPen(QPen(EnCouleur(traits.Dehors), 1));
    peintre.drawRoundedRect(bord, 2, 2);
    peintre.setPen(QPen(EnCouleur(traits.Dedans), 1));
    // One pixel further in, the inner line lies against the outer one without covering it; its
    // radius drops from 2 to 1 to follow the same corner.
    peintre.drawRoundedRect(bord.adjusted(1, 1, -1, -1), 1, 1);
    peintre.restore();
}

void PeindreFocus(QWidget* controle, const QColor& face) {
    // Qt allows a painter on a widget only during its paintEvent, and one at a time:
    // BoutonFrancais ends its own before calling this.
    QPainter peintre(controle);
    PeindreCadreDeFocus(
        peintre, controle->rect(),
        CouleursDeFocus(AccentDeFocus(controle->window()->palette()), Autour(controle), face));
}

void RenforcerFocus(QWidget* controle, const QColor& traitDuStyle, const QColor& face) {
    // To be called once the style has painted, as ListeNommee::paintEvent does, or the style would
    // cover the frame.
    if (controle->hasFocus() && !SeVoit(traitDuStyle, Autour(controle), face))
        PeindreFocus(controle, face);
}
