// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/Lecture.h"
#include "calc/Unites.h"

#include <string>
#include <string_view>

// Ce que Calculer montre au lieu d'un montant, assez court pour la zone du résultat.
namespace Message {
inline constexpr std::string_view TauxIllisible = "Taux illisible";
inline constexpr std::string_view MensualiteIllisible = "Mensualité illisible";
inline constexpr std::string_view DureeIllisible = "Durée illisible";
// Le champ de la liste des unités tient un texte qui n'est aucune unité.
inline constexpr std::string_view UniteIllisible = "Unité illisible";
// "1.000" : mille ou un.
inline constexpr std::string_view TauxAmbigu = "Taux ambigu";
inline constexpr std::string_view MensualiteAmbigue = "Mensualité ambiguë";
inline constexpr std::string_view DureeAmbigue = "Durée ambiguë";
// Plus de 1000 chiffres significatifs, si près d'un demi-millième que les 1000 premiers ne
// suffisent pas à trancher.
inline constexpr std::string_view TauxTropLong = "Taux trop long";
inline constexpr std::string_view MensualiteTropLongue = "Mensualité trop longue";
inline constexpr std::string_view DureeTropLongue = "Durée trop longue";
// Un montant si près d'un demi-millième que le calcul exact n'a pu ni le trancher ni prouver
// qu'il en est un.
inline constexpr std::string_view ArrondiIncertain = "Arrondi incertain";
inline constexpr std::string_view TauxImpossible = "Taux impossible";
inline constexpr std::string_view TropGrand = "Résultat trop grand";
} // namespace Message

// Les deux textes montrés après un appui sur le bouton : la somme que les mensualités
// remboursent, puis les intérêts qu'elles paient. Sans montant, Emprunt dit pourquoi et Cout
// est vide.
struct Resultats {
    std::string Emprunt;
    std::string Cout;
};

// Ce qu'une mensualité rembourse sur une durée à un taux du marché. Reçoit les textes des
// zones tels que tapés et garde les nombres lus ; Calculer n'en change aucun. Chaque montant
// montré est la valeur exacte de la formule pour les décimales tapées, arrondie au millième.
class Calculateur {
public:
    void ChangerTaux(std::string_view texte);
    void ChangerMensualite(std::string_view texte);
    void ChangerDuree(std::string_view texte);
    void ChoisirUnite(std::string_view texte) noexcept;

    [[nodiscard]] Resultats Calculer() const;

    [[nodiscard]] double TauxAnnuel() const noexcept { return taux_.Valeur; }
    [[nodiscard]] double TauxMensuel() const noexcept { return tauxMensuel_; }
    [[nodiscard]] double Mensualite() const noexcept { return mensualite_.Valeur; }
    [[nodiscard]] double NbUnites() const noexcept { return duree_.Valeur; }
    [[nodiscard]] double MoisParUnite() const noexcept { return moisParUnite_; }
    // Les nombres tels que tapés, sans perte.
    [[nodiscard]] const Decimal& NombreTaux() const noexcept { return taux_.Nombre; }
    [[nodiscard]] const Decimal& NombreMensualite() const noexcept { return mensualite_.Nombre; }
    [[nodiscard]] const Decimal& NombreDuree() const noexcept { return duree_.Nombre; }

private:
    // Chaque zone lue : sa valeur en double (un NaN pour une zone illisible ou ambiguë,
    // jusqu'à la prochaine saisie) et le nombre tapé, que le calcul exact reprend quand les
    // doubles ne suffisent pas à trancher un arrondi.
    Lecture taux_{0};
    Lecture mensualite_{0};
    Lecture duree_{0};
    double tauxMensuel_ = 0;
    double moisParUnite_ = Unites.front().MoisParUnite;
};
