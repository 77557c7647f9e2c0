// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/Unites.h"

#include <string>
#include <string_view>

// What Calculer shows instead of an amount, short enough for the result box.
namespace Message {
inline constexpr std::string_view TauxIllisible = "Taux illisible";
inline constexpr std::string_view MensualiteIllisible = "Mensualité illisible";
inline constexpr std::string_view DureeIllisible = "Durée illisible";
inline constexpr std::string_view TauxImpossible = "Taux impossible";
inline constexpr std::string_view TropGrand = "Résultat trop grand";
} // namespace Message

// The two texts shown after a press of the button: the amount that the payments repay,
// then the interest they pay. When no amount exists, Emprunt holds the reason and Cout
// is empty.
struct Resultats {
    std::string Emprunt;
    std::string Cout;
};

// How much a monthly payment repays over a duration at a market rate. Takes the entries'
// texts as typed and keeps the numbers read from them; Calculer changes none of them.
class Calculateur {
public:
    void ChangerTaux(std::string_view texte) noexcept;
    void ChangerMensualite(std::string_view texte) noexcept;
    void ChangerDuree(std::string_view texte) noexcept;
    void ChoisirUnite(std::string_view texte) noexcept;

    [[nodiscard]] Resultats Calculer() const;

    [[nodiscard]] double TauxAnnuel() const noexcept { return tauxAnnuel_; }
    [[nodiscard]] double TauxMensuel() const noexcept { return tauxMensuel_; }
    [[nodiscard]] double Mensualite() const noexcept { return mensualite_; }
    [[nodiscard]] double NbUnites() const noexcept { return nbUnites_; }
    [[nodiscard]] double MoisParUnite() const noexcept { return moisParUnite_; }

private:
    // An entry that cannot be read holds a NaN until it is typed again.
    double tauxAnnuel_ = 0;
    double tauxMensuel_ = 0;
    double mensualite_ = 0;
    double nbUnites_ = 0;
    double moisParUnite_ = Unites.front().MoisParUnite;
};
