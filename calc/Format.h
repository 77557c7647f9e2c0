// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Un motif d'affichage : "### ### ### ##0.000". Des "#" pour les chiffres montrés seulement
// s'ils existent, un seul "0" devant le signe décimal, des groupes de même taille derrière un
// même séparateur, puis le signe décimal et de un à neuf "0". On ne l'obtient que par
// LireMotif, à la compilation.
class Motif {
public:
    [[nodiscard]] constexpr int Decimales() const noexcept { return decimales_; }
    [[nodiscard]] constexpr int TailleGroupe() const noexcept { return tailleGroupe_; }
    [[nodiscard]] constexpr char Separateur() const noexcept { return separateur_; }
    [[nodiscard]] constexpr char SigneDecimal() const noexcept { return signeDecimal_; }

private:
    constexpr Motif(int decimales, int tailleGroupe, char separateur, char signeDecimal) noexcept
        : decimales_(decimales)
        , tailleGroupe_(tailleGroupe)
        , separateur_(separateur)
        , signeDecimal_(signeDecimal) {}
    friend consteval Motif LireMotif(std::string_view motif);
    friend consteval Motif LireMotif(std::string_view motif, char signeMontre);

    int decimales_;
    int tailleGroupe_;
    char separateur_;
    char signeDecimal_;
};

// Ce qui empêche le texte d'être un motif, ou un texte vide s'il en est un.
constexpr std::string_view DefautDuMotif(std::string_view motif) noexcept {
    const auto signe = motif.find_last_not_of('0');
    if (signe == std::string_view::npos)
        return "pas de signe décimal";
    const std::size_t decimales = motif.size() - signe - 1;
    if (decimales == 0)
        return "pas de décimales";
    if (decimales > 9)
        return "plus de neuf décimales";
    const char signeDecimal = motif[signe];
    if (signeDecimal == '#')
        return "pas de signe décimal";
    if (signeDecimal >= '1' && signeDecimal <= '9')
        return "un chiffre comme signe décimal";
    // Sans substr, qui peut lever : signe est dans le texte.
    std::string_view entiere = motif;
    entiere.remove_suffix(motif.size() - signe);
    if (!entiere.ends_with('0'))
        return "pas de 0 devant le signe décimal";
    if (entiere.find('0') != entiere.size() - 1)
        return "un seul 0 dans la partie entière";

    char separateur = 0;
    std::size_t taille = 0, groupe = 0;
    for (auto it = entiere.rbegin(); it != entiere.rend(); ++it) {
        if (*it == '#' || *it == '0') {
            ++groupe;
            continue;
        }
        if (*it == signeDecimal)
            return "le signe décimal sépare aussi les groupes";
        if (*it >= '1' && *it <= '9')
            return "un chiffre comme séparateur";
        if (separateur != 0 && *it != separateur)
            return "séparateurs différents";
        if (groupe == 0 || (taille != 0 && groupe != taille))
            return "groupes de tailles différentes";
        separateur = *it;
        taille = groupe;
        groupe = 0;
    }
    if (separateur == 0)
        return "pas de séparateur de groupes";
    if (groupe == 0 || groupe > taille)
        return "premier groupe vide ou trop long";
    return {};
}

consteval Motif LireMotif(std::string_view motif) {
    if (!DefautDuMotif(motif).empty())
        throw std::logic_error("motif d'affichage refusé");
    const auto signe = motif.find_last_not_of('0');
    const std::string_view entiere = motif.substr(0, signe);
    const auto separateur = entiere.find_last_not_of("#0");
    return {static_cast<int>(motif.size() - signe - 1),
            static_cast<int>(entiere.size() - separateur - 1), entiere[separateur], motif[signe]};
}

// Le même motif, son signe décimal montré sous un autre signe : la place du "." de
// "##0.000" reste la même, mais un lecteur français y voit une virgule.
consteval Motif LireMotif(std::string_view motif, char signeMontre) {
    Motif m = LireMotif(motif);
    m.signeDecimal_ = signeMontre;
    return m;
}

// Un nombre déjà arrondi, compté en unités de sa dernière décimale (1234500 pour "1 234,500") :
// Haut × 10^18 + Bas, les deux du même signe, |Bas| < 10^18.
inline constexpr std::int64_t Trillion = 1'000'000'000'000'000'000; // 10^18
struct GrandEntier {
    std::int64_t Haut = 0;
    std::int64_t Bas = 0;
    bool operator==(const GrandEntier&) const = default;
};
std::string FormaterArrondi(const GrandEntier& unites, const Motif& motif);

// Des chiffres simples sans signe ("1234.500") dans le motif : groupes, signe décimal montré,
// le moins devant le premier chiffre, jamais devant un zéro ; les groupes continuent au-delà de
// la largeur du motif.
std::string Grouper(bool negatif, std::string_view chiffres, const Motif& motif);
