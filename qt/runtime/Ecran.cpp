// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/Ecran.h"

#include "forms/Allongement.h"
#include "forms/Empilement.h"
#include "qt/runtime/Texte.h"
#include "qt/runtime/TwipsEnPixels.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int EnTwips(int pixels) {
    return pixels * TwipsParPouce / PppReference;
}

// Une fenêtre plus haute que son écran : ses contrôles glissent sous elle, d'une barre à droite,
// de la molette, et jusqu'au contrôle qui prend le focus, pour qu'on voie toujours où l'on tape.
class Defilement : public QObject {
public:
    Defilement(QWidget* fenetre, std::vector<std::pair<QWidget*, QRect>> places, int hauteur)
        : QObject(fenetre)
        , fenetre_(fenetre)
        , places_(std::move(places))
        , hauteur_(hauteur)
        , barre_(new QScrollBar(Qt::Vertical, fenetre)) {
        barre_->setObjectName(QStringLiteral("Defilement"));
        barre_->setSingleStep(EnPixels(EcartEmpile) * 2);
        connect(barre_, &QScrollBar::valueChanged, this, [this](int v) { Glisser(v); });
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* focus) { Montrer(focus); });
        fenetre_->installEventFilter(this);
        Ajuster();
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (objet == fenetre_ && evenement->type() == QEvent::Resize)
            Ajuster();
        else if (objet == fenetre_ && evenement->type() == QEvent::Wheel) {
            QApplication::sendEvent(barre_, evenement);
            return true;
        }
        return false;
    }

private:
    void Ajuster() {
        const int largeur = fenetre_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        barre_->setGeometry(fenetre_->width() - largeur, 0, largeur, fenetre_->height());
        barre_->setRange(0, std::max(0, hauteur_ - fenetre_->height()));
        barre_->setPageStep(fenetre_->height());
        Glisser(barre_->value());
    }

    void Glisser(int decalage) {
        for (const auto& [controle, place] : places_)
            controle->move(place.left(), place.top() - decalage);
    }

    void Montrer(QWidget* focus) {
        while (focus && focus->parentWidget() != fenetre_)
            focus = focus->parentWidget();
        const auto place = std::find_if(places_.begin(), places_.end(),
                                        [focus](const auto& p) { return p.first == focus; });
        if (!focus || place == places_.end())
            return;
        const int marge = EnPixels(MargeEmpilee), haut = place->second.top() - marge,
                  bas = place->second.bottom() + 1 + marge - fenetre_->height();
        if (haut < barre_->value())
            barre_->setValue(haut);
        else if (bas > barre_->value())
            barre_->setValue(bas);
    }

    QWidget* fenetre_;
    std::vector<std::pair<QWidget*, QRect>> places_;
    int hauteur_;
    QScrollBar* barre_;
};

// La hauteur que demande le texte d'un contrôle à cette largeur : une étiquette repliée seule en
// demande plus ; les autres gardent celle de la règle.
int HauteurDuTexte(const QWidget* controle, int largeur) {
    const auto* etiquette = qobject_cast<const QLabel*>(controle);
    if (!etiquette || !etiquette->wordWrap())
        return 0;
    return EnTwips(etiquette->heightForWidth(largeur));
}

} // namespace

void DisposerSurEcran(QWidget* fenetre, std::span<const Controle> controles, Taille client,
                      std::span<const std::string_view> tabulation) {
    const QScreen* ecran = fenetre->screen();
    if (!ecran)
        return;
    // En pixels indépendants, ceux des tables ; le cadre que le gestionnaire de fenêtres ajoute
    // n'est connu qu'une fois la fenêtre ouverte.
    const QRect zone = ecran->availableGeometry();
    const int barre = fenetre->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    std::vector<QWidget*> enfants;
    for (const Controle& c : controles)
        enfants.push_back(fenetre->findChild<QWidget*>(Texte(c.Nom), Qt::FindDirectChildrenOnly));

    const auto disposer = [&](int largeur) {
        DispositionChoisie d = Disposer(controles, client, tabulation, {EnTwips(largeur)});
        std::vector<int> hauteurs;
        hauteurs.reserve(d.Places.size());
        for (const Place& p : d.Places)
            hauteurs.push_back(
                enfants[p.Rang] ? HauteurDuTexte(enfants[p.Rang], EnPixels(p.Cadre).width()) : 0);
        Allonger(d, hauteurs);
        return d;
    };
    DispositionChoisie d = disposer(zone.width());
    const bool defile = EnPixels(d.Client).height() > zone.height();
    // La barre prend sa place à droite : les lignes se refont sans elle.
    if (defile)
        d = disposer(zone.width() - barre);
    if (!d.Empilee && !defile)
        return;

    std::vector<std::pair<QWidget*, QRect>> places;
    for (const Place& p : d.Places)
        if (QWidget* controle = enfants[p.Rang]) {
            controle->setGeometry(EnPixels(p.Cadre));
            places.emplace_back(controle, EnPixels(p.Cadre));
        }
    const QSize taille = EnPixels(d.Client);
    if (!defile) {
        fenetre->resize(taille);
        return;
    }
    fenetre->resize(taille.width() + barre, zone.height());
    new Defilement(fenetre, std::move(places), taille.height());
}
