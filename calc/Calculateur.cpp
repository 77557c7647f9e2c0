// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/Calculateur.h"

#include "calc/Exact.h"
#include "calc/Formule.h"
#include "calc/Lecture.h"
#include "calc/MotifMontant.h"
#include "calc/Unites.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Puts the message where the amount would go and leaves Cout empty, as Resultats promises when
// there is no amount.
Resultats Refus(std::string_view message) {
    return {std::string(message), {}};
}

// Le libellé du taux dit « en % » ; une mensualité se tape souvent avec son « € ».
constexpr Suffixe SuffixeDuTaux = Suffixe::PourCent;
constexpr Suffixe SuffixeDeLaMensualite = Suffixe::Euro;
// With no symbol accepted, "15 %" is unreadable as a duration.
constexpr Suffixe SuffixeDeLaDuree = Suffixe::Aucun;

} // namespace

void Calculateur::ChangerTaux(std::string_view texte) {
    taux_ = LireSaisie(texte, SuffixeDuTaux);
    // From a yearly percentage to a monthly fraction, 100 times 12: 4.5 gives 0.00375. A NaN rate
    // stays NaN here.
    tauxMensuel_ = taux_.Valeur / 1200;
}

// An empty zone reads as 0, not as NaN, so Calculer does not refuse it as unreadable.
void Calculateur::ChangerMensualite(std::string_view texte) {
    mensualite_ = LireSaisie(texte, SuffixeDeLaMensualite);
}

void Calculateur::ChangerDuree(std::string_view texte) {
    duree_ = LireSaisie(texte, SuffixeDeLaDuree);
}

// The name must match exactly. Any other text leaves the previous unit in force, with no sign to
// the caller.
void Calculateur::ChoisirUnite(std::string_view texte) noexcept {
    const auto* unite = std::find_if(Unites.begin(), Unites.end(),
                                     [texte](const Unite& u) { return u.Nom == texte; });
    if (unite != Unites.end())
        moisParUnite_ = unite->MoisParUnite;
}

// Zones are checked in the order rate, payment, duration, and the first bad one gives the message.
// An ambiguous zone is NaN too, so Ambigu only picks the wording.
Resultats Calculateur::Calculer() const {
    if (std::isnan(taux_.Valeur))
        return Refus(taux_.Ambigu ? Message::TauxAmbigu : Message::TauxIllisible);
    if (std::isnan(mensualite_.Valeur))
        return Refus(mensualite_.Ambigu ? Message::MensualiteAmbigue
                                        : Message::MensualiteIllisible);
    if (std::isnan(duree_.Valeur))
        return Refus(duree_.Ambigu ? Message::DureeAmbigue : Message::DureeIllisible);

    Arrondis a;
    // Lecture::HorsDesDoubles : le calcul exact seul prend ces nombres.
    const bool horsDesDoubles =
        taux_.HorsDesDoubles || mensualite_.HorsDesDoubles || duree_.HorsDesDoubles;
    // The doubles are tried first, unless a zone does not fit them: "1e-400" would pass for 0. The
    // exact path restarts from the typed yearly rate, because tauxMensuel_ already carries the
    // rounding of its division.
    if (horsDesDoubles ||
        !ArrondirVite(tauxMensuel_, mensualite_.Valeur, duree_.Valeur, moisParUnite_, a))
        a = ArrondirExact(taux_.Nombre, mensualite_.Nombre, duree_.Nombre, moisParUnite_);
    switch (a.Raison) {
    case Echec::TauxImpossible:
        return Refus(Message::TauxImpossible);
    case Echec::TropGrand:
        return Refus(Message::TropGrand);
    case Echec::TropLong:
        // La première zone que le calcul exact a dû couper, ou dont l'exposant est saturé.
        if (TropLongPourLeCalcul(taux_.Nombre))
            return Refus(Message::TauxTropLong);
        if (TropLongPourLeCalcul(mensualite_.Nombre))
            return Refus(Message::MensualiteTropLongue);
        // Reached by elimination: neither the rate nor the payment is too long, so the duration is
        // to blame.
        return Refus(Message::DureeTropLongue);
    case Echec::Incertain:
        return Refus(Message::ArrondiIncertain);
    case Echec::Aucun:
        break;
    }
    // Les arrondis sont en millièmes.
    static_assert(MotifMontant.Decimales() == 3);
    // The integers count thousandths, so 5 is shown as zero units and the decimals 005.
    return {FormaterArrondi(a.Capital, MotifMontant),
            FormaterArrondi(a.CoutInterets, MotifMontant)};
}
