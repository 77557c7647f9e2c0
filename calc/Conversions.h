// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Ce qu'une zone admet derrière son nombre : rien, « % » (le taux) ou « € » (la mensualité),
// collé ou après un blanc.
enum class Suffixe { Aucun, PourCent, Euro };

// Un texte lu. Valeur est un NaN silencieux si le texte n'est pas un nombre, ou s'il se lit de
// deux façons : alors Ambigu. Un nombre non nul trop petit pour un double vaut un zéro de son
// signe : alors Minuscule, car il ne se comporte pas toujours comme un zéro tapé.
struct Lecture {
    double Valeur;
    bool Ambigu = false;
    bool Minuscule = false;
};

// Texte vers nombre, tel qu'un Français le tape : "4,5", "1 000,50", "-2", "2,5E-2".
// Dans le nombre, seuls les blancs des milliers (espace, U+00A0, U+202F, U+2009) séparent des
// groupes de trois chiffres. Autour, s'ajoutent tabulation, fins de ligne et caractères de mise
// en forme invisibles des copier-coller, ignorés ; un texte vide vaut 0. "1.000" ou "4.125"
// (de un à trois chiffres sans 0 devant, un point et trois chiffres) est mille ou un : ambigu,
// signe, exposant ou suffixe n'y changent rien. Un nombre hors des doubles donne un infini de
// son signe (ou un zéro, pour un nombre trop petit).
Lecture LireSaisie(std::string_view texte, Suffixe suffixe) noexcept;

// Le nombre d'un texte sans suffixe ; NaN s'il est illisible ou ambigu.
double LireNombre(std::string_view texte) noexcept;

// Le même nombre tel que tapé, sans perte : ses chiffres, son point et son exposant écrits
// simplement ("-1234.5e-6"), "0" pour un texte vide, un texte vide s'il n'est pas un nombre.
std::string LireDecimales(std::string_view texte, Suffixe suffixe);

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
    const std::string_view entiere = motif.substr(0, signe);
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

// Nombre vers texte dans un motif, le signe juste devant le premier chiffre, jamais "-0" ;
// les groupes continuent au-delà de la largeur du motif. La valeur exacte du double est arrondie
// au plus proche, un demi loin de zéro. NaN et infinis n'ont pas d'affichage : texte vide.
std::string FormaterNombre(double valeur, const Motif& motif);

// Un nombre déjà arrondi, compté en unités de sa dernière décimale (1234500 pour "1 234,500") :
// Haut × 10^18 + Bas, les deux du même signe, |Bas| < 10^18.
struct GrandEntier {
    std::int64_t Haut = 0;
    std::int64_t Bas = 0;
    bool operator==(const GrandEntier&) const = default;
};
std::string FormaterArrondi(const GrandEntier& unites, const Motif& motif);
