// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/Conversions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Octets du blanc qui ouvre le texte, 0 s'il s'ouvre sur autre chose. Ces blancs, et eux
// seuls, séparent aussi les groupes de chiffres : l'espace fine U+2009 de la typographie
// française en est.
std::size_t BlancAuDebut(std::string_view s) noexcept {
    if (s.starts_with(' '))
        return 1;
    if (s.starts_with("\u00A0"))
        return 2;
    if (s.starts_with("\u202F") || s.starts_with("\u2009"))
        return 3;
    return 0;
}

std::size_t BlancALaFin(std::string_view s) noexcept {
    if (s.ends_with(' '))
        return 1;
    if (s.ends_with("\u00A0"))
        return 2;
    if (s.ends_with("\u202F") || s.ends_with("\u2009"))
        return 3;
    return 0;
}

// Ce qu'un copier-coller laisse autour d'un nombre : tabulation et fin de ligne d'un terminal
// ou d'une cellule, caractères de mise en forme des pages web. Ignorés autour du nombre
// seulement : dans le nombre, une tabulation joindrait deux cellules.
constexpr std::string_view Invisibles[] = {"\t",     "\n",     "\r",     "\u200B",
                                           "\u200E", "\u200F", "\u2060", "\uFEFF"};

// Les octets qui ouvrent, ou ferment, un invisible, tirés de la liste : un seul test écarte le
// cas courant, un chiffre.
constexpr std::array<bool, 256> Bouts(bool premier) {
    std::array<bool, 256> table{};
    for (std::string_view invisible : Invisibles)
        table[static_cast<unsigned char>(premier ? invisible.front() : invisible.back())] = true;
    return table;
}
constexpr auto OuvreUnInvisible = Bouts(true);
constexpr auto FermeUnInvisible = Bouts(false);

std::size_t AutourAuDebut(std::string_view s) noexcept {
    if (const std::size_t n = BlancAuDebut(s); n != 0)
        return n;
    if (s.empty() || !OuvreUnInvisible[static_cast<unsigned char>(s.front())])
        return 0;
    for (std::string_view invisible : Invisibles)
        if (s.starts_with(invisible))
            return invisible.size();
    return 0;
}

std::size_t AutourALaFin(std::string_view s) noexcept {
    if (const std::size_t n = BlancALaFin(s); n != 0)
        return n;
    if (s.empty() || !FermeUnInvisible[static_cast<unsigned char>(s.back())])
        return 0;
    for (std::string_view invisible : Invisibles)
        if (s.ends_with(invisible))
            return invisible.size();
    return 0;
}

bool Chiffre(char c) noexcept {
    return c >= '0' && c <= '9';
}

// Octets du signe qui ouvre le texte, et s'il s'agit d'un moins.
std::size_t Signe(std::string_view s, bool& negatif) noexcept {
    negatif = false;
    if (s.starts_with('+'))
        return 1;
    if (s.starts_with('-')) {
        negatif = true;
        return 1;
    }
    if (s.starts_with("\u2212")) {
        negatif = true;
        return 3;
    }
    return 0;
}

// Rassemble chiffres, point et exposant en un simple "-123.45e-6" pour from_chars ; la
// lecture vérifie en chemin que le texte est un nombre et rien d'autre.
class Ecriture {
public:
    void Ajouter(char c) {
        if (longueur_ < court_.size())
            court_[longueur_] = c;
        else {
            if (longueur_ == court_.size())
                long_.assign(court_.data(), court_.size());
            long_.push_back(c);
        }
        ++longueur_;
    }
    [[nodiscard]] std::string_view Texte() const noexcept {
        return longueur_ <= court_.size() ? std::string_view(court_.data(), longueur_)
                                          : std::string_view(long_);
    }

private:
    // Un nombre tapé tient ici ; seule une page de chiffres collée va sur le tas.
    std::array<char, 64> court_{};
    std::size_t longueur_ = 0;
    std::string long_;
};

std::string_view Symbole(Suffixe suffixe) noexcept {
    switch (suffixe) {
    case Suffixe::PourCent:
        return "%";
    case Suffixe::Euro:
        return "\u20AC";
    case Suffixe::Aucun:
        break;
    }
    return {};
}

} // namespace

Lecture LireSaisie(std::string_view texte, Suffixe suffixe) noexcept {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr Lecture illisible{nan};
    for (std::size_t n; (n = AutourAuDebut(texte)) != 0;)
        texte.remove_prefix(n);
    for (std::size_t n; (n = AutourALaFin(texte)) != 0;)
        texte.remove_suffix(n);
    if (texte.empty())
        return {0};
    // Un seul symbole, puis au plus un blanc entre lui et le nombre.
    if (const std::string_view symbole = Symbole(suffixe);
        !symbole.empty() && texte.ends_with(symbole)) {
        texte.remove_suffix(symbole.size());
        texte.remove_suffix(BlancALaFin(texte));
    }

    Ecriture ecriture;
    bool negatif = false;
    texte.remove_prefix(Signe(texte, negatif));
    if (negatif)
        ecriture.Ajouter('-');
    // Un nombre groupé ne s'ouvre pas sur un 0 : "0.125" n'est pas ambigu.
    const bool ouvreUnGroupe = !texte.empty() && texte.front() >= '1' && texte.front() <= '9';

    // Partie entière : des chiffres d'un seul tenant, ou des groupes de trois après un premier
    // groupe de un à trois, chacun derrière exactement un blanc.
    std::size_t chiffresEntiers = 0, significatifs = 0, zerosApresVirgule = 0;
    std::size_t groupe = 0;
    bool groupee = false;
    auto chiffreEntier = [&](char c) {
        ecriture.Ajouter(c);
        ++chiffresEntiers;
        ++groupe;
        if (c != '0' || significatifs > 0)
            ++significatifs;
    };
    while (!texte.empty()) {
        if (Chiffre(texte.front())) {
            chiffreEntier(texte.front());
            texte.remove_prefix(1);
            continue;
        }
        const std::size_t blanc = BlancAuDebut(texte);
        if (blanc == 0)
            break;
        if (groupe == 0 || (groupee ? groupe != 3 : groupe > 3))
            return illisible;
        texte.remove_prefix(blanc);
        if (texte.empty() || !Chiffre(texte.front()))
            return illisible;
        groupee = true;
        groupe = 0;
    }
    if (groupee && groupe != 3)
        return illisible;

    std::size_t chiffresDecimaux = 0;
    const bool point = texte.starts_with('.');
    if (texte.starts_with(',') || point) {
        texte.remove_prefix(1);
        ecriture.Ajouter('.');
        while (!texte.empty() && Chiffre(texte.front())) {
            if (texte.front() == '0' && significatifs == 0 && chiffresDecimaux == zerosApresVirgule)
                ++zerosApresVirgule;
            ecriture.Ajouter(texte.front());
            texte.remove_prefix(1);
            ++chiffresDecimaux;
        }
    }
    if (chiffresEntiers + chiffresDecimaux == 0)
        return illisible;
    // "1.000" : un millier au point des milliers, ou un à trois décimales.
    const bool ambigu =
        point && !groupee && ouvreUnGroupe && chiffresEntiers <= 3 && chiffresDecimaux == 3;

    long long exposant = 0;
    if (texte.starts_with('e') || texte.starts_with('E')) {
        texte.remove_prefix(1);
        ecriture.Ajouter('e');
        bool exposantNegatif = false;
        texte.remove_prefix(Signe(texte, exposantNegatif));
        if (exposantNegatif)
            ecriture.Ajouter('-');
        if (texte.empty() || !Chiffre(texte.front()))
            return illisible;
        while (!texte.empty() && Chiffre(texte.front())) {
            // Saturé : au-delà des doubles, seul son ordre de grandeur compte.
            if (exposant < 1'000'000'000)
                exposant = exposant * 10 + (texte.front() - '0');
            ecriture.Ajouter(texte.front());
            texte.remove_prefix(1);
        }
        if (exposantNegatif)
            exposant = -exposant;
    }
    if (!texte.empty())
        return illisible;
    if (ambigu)
        return {nan, true};

    const std::string_view ecrit = ecriture.Texte();
    double valeur = 0;
    const auto [fin, erreur] = std::from_chars(ecrit.data(), ecrit.data() + ecrit.size(), valeur);
    if (erreur == std::errc::result_out_of_range) {
        // Trop grand ou trop petit : la place du premier chiffre significatif le dit.
        const long long ordre = significatifs > 0
                                    ? static_cast<long long>(significatifs) + exposant
                                    : exposant - static_cast<long long>(zerosApresVirgule);
        const double grandeur = ordre > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return {negatif ? -grandeur : grandeur};
    }
    if (erreur != std::errc{} || fin != ecrit.data() + ecrit.size())
        return illisible;
    return {valeur};
}

double LireNombre(std::string_view texte) noexcept {
    return LireSaisie(texte, Suffixe::Aucun).Valeur;
}

namespace {

// Le nombre arrondi en chiffres simples, sans signe : "1234.500".
struct Chiffres {
    std::array<char, 320 + 16> tampon{};
    std::size_t taille = 0;
    [[nodiscard]] std::string_view Texte() const noexcept { return {tampon.data(), taille}; }
};

// Si |valeur| lue à 15 chiffres significatifs tombe à mi-chemin entre deux derniers chiffres
// du motif, l'arrondi loin de zéro de cette lecture ; sinon rien.
bool ArrondirLeDemi(double valeur, int decimales, Chiffres& sortie) noexcept {
    // Au-delà, les 15 chiffres n'atteignent pas celui qui suit le dernier affiché.
    constexpr double puissances[] = {1e14, 1e13, 1e12, 1e11, 1e10, 1e9, 1e8, 1e7, 1e6, 1e5};
    const double grandeur = std::fabs(valeur);
    if (grandeur >= puissances[decimales])
        return false;
    // Tri rapide : loin d'un demi, pas la peine d'écrire les 15 chiffres.
    constexpr double echelles[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const double decale = grandeur * echelles[decimales];
    const double reste = decale - std::floor(decale);
    if (std::fabs(reste - 0.5) > 1e-13 * decale + 1e-300)
        return false;

    std::array<char, 32> ecrit{};
    const auto fin = std::to_chars(ecrit.data(), ecrit.data() + ecrit.size(), grandeur,
                                   std::chars_format::scientific, 14)
                         .ptr;
    const std::string_view texte(ecrit.data(), static_cast<std::size_t>(fin - ecrit.data()));
    // "d.dddddddddddddde±XX" : les 15 chiffres, puis l'exposant du premier.
    std::array<char, 15> significatifs{};
    significatifs[0] = texte[0];
    for (std::size_t i = 1; i < 15; ++i)
        significatifs[i] = texte[i + 1];
    int exposant = 0;
    std::from_chars(texte.data() + (texte[17] == '+' ? 18 : 17), fin, exposant);

    // Le chiffre qui suit le dernier affiché, pris parmi les 15.
    const int suivant = exposant + decimales + 1;
    if (suivant < 0 || suivant > 14 || significatifs[suivant] != '5')
        return false;
    for (int i = suivant + 1; i < 15; ++i)
        if (significatifs[i] != '0')
            return false;
    // Un montant calculé peut tomber sur un demi une fois arrondi à 15 chiffres sans en être un :
    // seul est un demi le double à deux unités binaires au plus du demi écrit, comme l'est un
    // nombre tapé (une demie au plus) ou multiplié une fois.
    double demi = 0;
    std::from_chars(texte.data(), fin, demi);
    const double unite =
        std::nextafter(grandeur, std::numeric_limits<double>::infinity()) - grandeur;
    if (std::fabs(grandeur - demi) > 2 * unite)
        return false;

    // Les chiffres gardés, de la plus haute place (au moins les unités) au dernier affiché.
    std::size_t n = 0;
    for (int place = exposant > 0 ? exposant : 0; place >= -decimales; --place) {
        const int rang = exposant - place;
        sortie.tampon[n++] = rang >= 0 && rang < suivant ? significatifs[rang] : '0';
        if (place == 0)
            sortie.tampon[n++] = '.';
    }
    sortie.taille = n;
    // Loin de zéro : une unité de plus au dernier chiffre, la retenue remontant.
    for (std::size_t i = n; i-- > 0;) {
        if (sortie.tampon[i] == '.')
            continue;
        if (sortie.tampon[i] != '9') {
            ++sortie.tampon[i];
            return true;
        }
        sortie.tampon[i] = '0';
    }
    for (std::size_t i = n; i > 0; --i)
        sortie.tampon[i] = sortie.tampon[i - 1];
    sortie.tampon[0] = '1';
    sortie.taille = n + 1;
    return true;
}

} // namespace

std::string FormaterNombre(double valeur, const Motif& motif) {
    if (!std::isfinite(valeur))
        return {};
    const bool negatif = std::signbit(valeur);
    Chiffres arrondi;
    if (!ArrondirLeDemi(valeur, motif.Decimales(), arrondi)) {
        // Le plus grand double a 309 chiffres entiers.
        const auto fin =
            std::to_chars(arrondi.tampon.data(), arrondi.tampon.data() + arrondi.tampon.size(),
                          std::fabs(valeur), std::chars_format::fixed, motif.Decimales())
                .ptr;
        arrondi.taille = static_cast<std::size_t>(fin - arrondi.tampon.data());
    }
    const std::string_view chiffres = arrondi.Texte();
    const auto point = chiffres.find('.');
    const std::string_view entiers = chiffres.substr(0, point);
    const std::string_view decimaux = chiffres.substr(point + 1);
    const bool nul = entiers.find_first_not_of('0') == std::string_view::npos &&
                     decimaux.find_first_not_of('0') == std::string_view::npos;

    std::string texte;
    const auto groupe = static_cast<std::size_t>(motif.TailleGroupe());
    texte.reserve(entiers.size() * 2 + decimaux.size() + 2);
    if (negatif && !nul)
        texte.push_back('-');
    for (std::size_t i = 0; i < entiers.size(); ++i) {
        if (i > 0 && (entiers.size() - i) % groupe == 0)
            texte.push_back(motif.Separateur());
        texte.push_back(entiers[i]);
    }
    texte.push_back(motif.SigneDecimal());
    texte.append(decimaux);
    return texte;
}
