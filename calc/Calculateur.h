// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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

    [[nodiscard]] double TauxAnnuel() const noexcept { return tauxAnnuel_; }
    [[nodiscard]] double TauxMensuel() const noexcept { return tauxMensuel_; }
    [[nodiscard]] double Mensualite() const noexcept { return mensualite_; }
    [[nodiscard]] double NbUnites() const noexcept { return nbUnites_; }
    [[nodiscard]] double MoisParUnite() const noexcept { return moisParUnite_; }
    [[nodiscard]] const std::string& TexteTaux() const noexcept { return tauxTexte_; }
    [[nodiscard]] const std::string& TexteMensualite() const noexcept { return mensualiteTexte_; }
    [[nodiscard]] const std::string& TexteDuree() const noexcept { return dureeTexte_; }

private:
    // Une zone illisible ou ambiguë garde un NaN jusqu'à la prochaine saisie.
    double tauxAnnuel_ = 0;
    double tauxMensuel_ = 0;
    double mensualite_ = 0;
    double nbUnites_ = 0;
    double moisParUnite_ = Unites.front().MoisParUnite;
    // Les textes tapés : quand les doubles ne suffisent pas à trancher un arrondi, le calcul
    // reprend de leurs décimales.
    std::string tauxTexte_;
    std::string mensualiteTexte_;
    std::string dureeTexte_;
    bool tauxAmbigu_ = false;
    bool mensualiteAmbigue_ = false;
    bool dureeAmbigue_ = false;
    // Une mensualité ou une durée lue 0 mais tapée non nulle : un taux impossible le reste.
    bool mensualiteMinuscule_ = false;
    bool dureeMinuscule_ = false;
};
