// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/Calculateur.h"

#include "calc/Affichage.h"
#include "calc/Conversions.h"
#include "calc/Exact.h"
#include "calc/Formule.h"
#include "calc/Unites.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

Resultats Refus(std::string_view message) {
    return {std::string(message), {}};
}

// Le libellé du taux dit « en % » ; une mensualité se tape souvent avec son « € ».
constexpr Suffixe SuffixeDuTaux = Suffixe::PourCent;
constexpr Suffixe SuffixeDeLaMensualite = Suffixe::Euro;
constexpr Suffixe SuffixeDeLaDuree = Suffixe::Aucun;

} // namespace

void Calculateur::ChangerTaux(std::string_view texte) {
    tauxTexte_.assign(texte);
    const Lecture lu = LireSaisie(texte, SuffixeDuTaux);
    tauxAnnuel_ = lu.Valeur;
    tauxAmbigu_ = lu.Ambigu;
    tauxMensuel_ = tauxAnnuel_ / 1200;
}

void Calculateur::ChangerMensualite(std::string_view texte) {
    mensualiteTexte_.assign(texte);
    const Lecture lu = LireSaisie(texte, SuffixeDeLaMensualite);
    mensualite_ = lu.Valeur;
    mensualiteAmbigue_ = lu.Ambigu;
    mensualiteMinuscule_ = lu.Minuscule;
}

void Calculateur::ChangerDuree(std::string_view texte) {
    dureeTexte_.assign(texte);
    const Lecture lu = LireSaisie(texte, SuffixeDeLaDuree);
    nbUnites_ = lu.Valeur;
    dureeAmbigue_ = lu.Ambigu;
    dureeMinuscule_ = lu.Minuscule;
}

void Calculateur::ChoisirUnite(std::string_view texte) noexcept {
    const auto* unite = std::find_if(Unites.begin(), Unites.end(),
                                     [texte](const Unite& u) { return u.Nom == texte; });
    if (unite != Unites.end())
        moisParUnite_ = unite->MoisParUnite;
}

Resultats Calculateur::Calculer() const {
    if (std::isnan(tauxAnnuel_))
        return Refus(tauxAmbigu_ ? Message::TauxAmbigu : Message::TauxIllisible);
    if (std::isnan(mensualite_))
        return Refus(mensualiteAmbigue_ ? Message::MensualiteAmbigue
                                        : Message::MensualiteIllisible);
    if (std::isnan(nbUnites_))
        return Refus(dureeAmbigue_ ? Message::DureeAmbigue : Message::DureeIllisible);

    Arrondis a;
    const bool vite = ArrondirVite(tauxMensuel_, mensualite_, nbUnites_, moisParUnite_, a);
    // Le chemin rapide prend un zéro pour un zéro tapé ; il ne tranche alors qu'une entrée hors
    // des doubles, qui passe la limite avant tout.
    const bool zeroDouteux = mensualiteMinuscule_ || dureeMinuscule_;
    if (!vite || (zeroDouteux && a.Raison != Echec::TropGrand))
        a = ArrondirExact(LireDecimales(tauxTexte_, SuffixeDuTaux),
                          LireDecimales(mensualiteTexte_, SuffixeDeLaMensualite),
                          LireDecimales(dureeTexte_, SuffixeDeLaDuree), moisParUnite_);
    switch (a.Raison) {
    case Echec::TauxImpossible:
        return Refus(Message::TauxImpossible);
    case Echec::TropGrand:
        return Refus(Message::TropGrand);
    case Echec::Aucun:
        break;
    }
    // Les arrondis sont en millièmes.
    static_assert(Affichage.Decimales() == 3);
    return {FormaterArrondi(a.Capital, Affichage), FormaterArrondi(a.CoutInterets, Affichage)};
}
