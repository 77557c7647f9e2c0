// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/Calculateur.h"

#include "calc/Affichage.h"
#include "calc/Formule.h"
#include "calc/Unites.h"
#include "runtime/Conversions.h"

#include <algorithm>
#include <cmath>

namespace {

Resultats Refus(std::string_view message) {
    return {std::string(message), {}};
}

} // namespace

void Calculateur::ChangerTaux(std::string_view texte) noexcept {
    tauxAnnuel_ = LireNombre(texte);
    tauxMensuel_ = tauxAnnuel_ / 1200;
}

void Calculateur::ChangerMensualite(std::string_view texte) noexcept {
    mensualite_ = LireNombre(texte);
}

void Calculateur::ChangerDuree(std::string_view texte) noexcept {
    nbUnites_ = LireNombre(texte);
}

void Calculateur::ChoisirUnite(std::string_view texte) noexcept {
    const auto* unite = std::find_if(Unites.begin(), Unites.end(),
                                     [texte](const Unite& u) { return u.Nom == texte; });
    if (unite != Unites.end())
        moisParUnite_ = unite->MoisParUnite;
}

Resultats Calculateur::Calculer() const {
    if (std::isnan(tauxAnnuel_))
        return Refus(Message::TauxIllisible);
    if (std::isnan(mensualite_))
        return Refus(Message::MensualiteIllisible);
    if (std::isnan(nbUnites_))
        return Refus(Message::DureeIllisible);

    const Montants m = Evaluer(tauxMensuel_, mensualite_, nbUnites_, moisParUnite_);
    switch (m.Raison) {
    case Echec::TauxImpossible:
        return Refus(Message::TauxImpossible);
    case Echec::TropGrand:
        return Refus(Message::TropGrand);
    case Echec::Aucun:
        break;
    }
    return {FormaterNombre(m.Capital, Affichage), FormaterNombre(m.CoutInterets, Affichage)};
}
