// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/CadreDeFocus.h"

#include "forms/Apparence.h"
#include "qt/runtime/Couleurs.h"
#include "qt/runtime/Lisibilite.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace {

// Le minimum d'un élément d'interface est 3 ; un trait d'un pixel se voit mieux au contraste
// d'un texte.
constexpr double Requis = 3.0;
constexpr double Vise = 4.5;

} // namespace

TraitsDeFocus CouleursDeFocus(const QColor& accent, const QColor& autour, const QColor& face) {
    const QColor dehors = LisibleSur(accent, autour, Vise);
    if (Contraste(dehors, face) >= Vise)
        return {dehors, dehors};
    const QColor commun = LisibleSur(dehors, face, Vise);
    if (Contraste(commun, autour) >= Vise)
        return {commun, commun};
    return {dehors, LisibleSur(accent, face, Vise)};
}

bool SeVoit(const QColor& trait, const QColor& autour, const QColor& face) {
    return Contraste(trait, autour) >= Requis && Contraste(trait, face) >= Requis;
}

QColor Autour(const QWidget* controle) {
    // Une feuille de style donne au contrôle sa face pour fond : c'est celui du parent qui
    // l'entoure.
    const QWidget* parent = controle->parentWidget();
    return parent ? parent->palette().color(parent->backgroundRole())
                  : controle->palette().color(QPalette::Window);
}

QColor TraitDeFusion(const QPalette& palette) {
    QColor trait = palette.color(QPalette::Highlight).darker(125);
    if (trait.value() > 160)
        trait.setHsl(trait.hue(), trait.saturation(), 160);
    return trait;
}

QColor FaceDeFusion(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base), claire = palette.color(QPalette::Light);
    return base.lightnessF() > claire.lightnessF() ? base : claire;
}

QColor AccentDeFocus(const QPalette& palette) {
    return CouleursDeFocus(palette.color(QPalette::Highlight), palette.color(QPalette::Window),
                           FaceDeFusion(palette))
        .Dehors;
}

QColor TraitDesFacesClaires() {
    return EnCouleur(Apparence::TraitDeFocus);
}

void PeindreCadreDeFocus(QPainter& peintre, const QRect& cadre, const TraitsDeFocus& traits) {
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing, true);
    peintre.setBrush(Qt::NoBrush);
    // Au milieu des pixels du bord, comme les styles tracent leurs cadres.
    const QRectF bord = QRectF(cadre).adjusted(0.5, 0.5, -0.5, -0.5);
    peintre.setPen(QPen(traits.Dehors, 1));
    peintre.drawRoundedRect(bord, 2, 2);
    peintre.setPen(QPen(traits.Dedans, 1));
    peintre.drawRoundedRect(bord.adjusted(1, 1, -1, -1), 1, 1);
    peintre.restore();
}

void PeindreFocus(QWidget* controle, const QColor& face) {
    QPainter peintre(controle);
    PeindreCadreDeFocus(
        peintre, controle->rect(),
        CouleursDeFocus(AccentDeFocus(controle->window()->palette()), Autour(controle), face));
}

void RenforcerFocus(QWidget* controle, const QColor& traitDuStyle, const QColor& face) {
    if (controle->hasFocus() && !SeVoit(traitDuStyle, Autour(controle), face))
        PeindreFocus(controle, face);
}
