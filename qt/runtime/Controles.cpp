// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/Controles.h"

#include "qt/runtime/Bouton.h"
#include "qt/runtime/ChoixParListe.h"
#include "qt/runtime/Etiquette.h"
#include "qt/runtime/LienAdresse.h"
#include "qt/runtime/Placer.h"
#include "qt/runtime/Texte.h"
#include "qt/runtime/Zone.h"

#include <QLabel>

namespace {

QWidget* Batir(QWidget* fenetre, const Controle& ligne) {
    switch (ligne.Sorte) {
    case Genre::Etiquette:
        return Etiquette(fenetre, ligne);
    case Genre::Zone:
        return Zone(fenetre, ligne);
    case Genre::ListeUnites:
        return ChoixParListe(fenetre, ligne);
    case Genre::Bouton:
        return Bouton(fenetre, ligne);
    case Genre::Image: {
        // Une image se montre telle quelle, rognée par sa boîte.
        auto* image = Creer<QLabel>(fenetre, ligne);
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return image;
    }
    case Genre::Lien:
        return Etiquette<LienAdresse>(fenetre, ligne);
    }
    qFatal("genre de contrôle inconnu");
}

} // namespace

Controles::Controles(QWidget* fenetre, std::span<const Controle> lignes)
    : lignes_(lignes) {
    for (const Controle& ligne : lignes_)
        widgets_.push_back(Batir(fenetre, ligne));
    for (const Controle& ligne : lignes_) {
        QWidget* controle = Widget(ligne);
        // Une liste garde son élément courant pour valeur ; le nom dit à quoi elle sert.
        const std::string_view nom = NomPourLecteurs(lignes_, ligne);
        if (!nom.empty())
            controle->setAccessibleName(Texte(nom));
        // D'où les relations « labelled-by » et « label-for » que lisent les lecteurs d'écran.
        if (const Controle* etiquette = EtiquetteDe(lignes_, ligne))
            if (auto* label = qobject_cast<QLabel*>(Widget(*etiquette)))
                label->setBuddy(controle);
    }
}

QWidget* Controles::Widget(const Controle& ligne) const {
    const auto rang = std::size_t(&ligne - lignes_.data());
    return rang < widgets_.size() ? widgets_[rang] : nullptr;
}
