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

// Bytes of the blank that opens the text, 0 when it opens with something else.
std::size_t BlancAuDebut(std::string_view s) noexcept {
    if (s.starts_with(' ') || s.starts_with('\t'))
        return 1;
    if (s.starts_with("\u00A0"))
        return 2;
    if (s.starts_with("\u202F"))
        return 3;
    return 0;
}

std::size_t BlancALaFin(std::string_view s) noexcept {
    if (s.ends_with(' ') || s.ends_with('\t'))
        return 1;
    if (s.ends_with("\u00A0"))
        return 2;
    if (s.ends_with("\u202F"))
        return 3;
    return 0;
}

bool Chiffre(char c) noexcept {
    return c >= '0' && c <= '9';
}

// Bytes of the sign that opens the text, and whether it is a minus.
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

// Collects the digits, the point and the exponent into a plain "-123.45e-6" for
// from_chars, checking on the way that the text is one number and nothing else.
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
    // A typed number fits here; only a pasted page of digits goes to the heap.
    std::array<char, 64> court_{};
    std::size_t longueur_ = 0;
    std::string long_;
};

} // namespace

double LireNombre(std::string_view texte) noexcept {
    constexpr double illisible = std::numeric_limits<double>::quiet_NaN();
    for (std::size_t n; (n = BlancAuDebut(texte)) != 0;)
        texte.remove_prefix(n);
    for (std::size_t n; (n = BlancALaFin(texte)) != 0;)
        texte.remove_suffix(n);
    if (texte.empty())
        return 0;

    Ecriture ecriture;
    bool negatif = false;
    texte.remove_prefix(Signe(texte, negatif));
    if (negatif)
        ecriture.Ajouter('-');

    // Whole part: plain digits, or groups of three after a first group of one to three,
    // each behind exactly one blank.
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
    if (texte.starts_with(',') || texte.starts_with('.')) {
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
            // Saturated: only its order of magnitude matters past the double range.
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

    const std::string_view ecrit = ecriture.Texte();
    double valeur = 0;
    const auto [fin, erreur] = std::from_chars(ecrit.data(), ecrit.data() + ecrit.size(), valeur);
    if (erreur == std::errc::result_out_of_range) {
        // Too large or too small: the position of the first significant digit tells which.
        const long long ordre = significatifs > 0
                                    ? static_cast<long long>(significatifs) + exposant
                                    : exposant - static_cast<long long>(zerosApresVirgule);
        const double grandeur = ordre > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return negatif ? -grandeur : grandeur;
    }
    if (erreur != std::errc{} || fin != ecrit.data() + ecrit.size())
        return illisible;
    return valeur;
}

std::string FormaterNombre(double valeur, const Motif& motif, char signeDecimal) {
    if (!std::isfinite(valeur))
        return {};
    // The largest double has 309 whole digits.
    std::array<char, 320 + 64> brut{};
    const int decimales = motif.Decimales < 64 ? motif.Decimales : 64;
    const auto fin = std::to_chars(brut.data(), brut.data() + brut.size(), valeur,
                                   std::chars_format::fixed, decimales)
                         .ptr;
    std::string_view chiffres(brut.data(), static_cast<std::size_t>(fin - brut.data()));

    const bool negatif = chiffres.starts_with('-');
    if (negatif)
        chiffres.remove_prefix(1);
    const auto point = chiffres.find('.');
    std::string_view entiers = chiffres.substr(0, point);
    const std::string_view decimaux =
        point == std::string_view::npos ? std::string_view{} : chiffres.substr(point + 1);

    while (entiers.size() > 1 && entiers.front() == '0')
        entiers.remove_prefix(1);
    const bool nul = entiers == "0" && decimaux.find_first_not_of('0') == std::string_view::npos;
    const std::size_t minimum = motif.ChiffresMinimum > 0 ? motif.ChiffresMinimum : 1;
    std::size_t zerosDevant = 0;
    if (entiers == "0")
        entiers = {};
    if (entiers.size() < minimum)
        zerosDevant = minimum - entiers.size();

    std::string texte;
    texte.reserve(entiers.size() * 2 + decimaux.size() + zerosDevant + 4);
    if (negatif && !nul)
        texte.push_back('-');
    const std::size_t total = zerosDevant + entiers.size();
    for (std::size_t i = 0; i < total; ++i) {
        if (motif.TailleGroupe > 0 && i > 0 &&
            (total - i) % static_cast<std::size_t>(motif.TailleGroupe) == 0)
            texte.push_back(motif.Separateur);
        texte.push_back(i < zerosDevant ? '0' : entiers[i - zerosDevant]);
    }
    if (!decimaux.empty()) {
        texte.push_back(signeDecimal);
        texte.append(decimaux);
    }
    return texte;
}
