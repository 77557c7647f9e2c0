// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/Conversions.h"

#include "calc/Doubles.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// Octets du blanc qui ouvre le texte, 0 s'il s'ouvre sur autre chose. Ces blancs, et eux
// seuls, séparent aussi les groupes de chiffres : l'espace fine U+2009 de la typographie
// française en est.
// Un octet d'abord : appelées à chaque chiffre, elles ne comparent un texte qu'après lui.
std::size_t BlancAuDebut(std::string_view s) noexcept {
    if (s.empty())
        return 0;
    switch (s.front()) {
    case ' ':
        return 1;
    case '\xC2':
        return s.starts_with("\u00A0") ? 2 : 0;
    case '\xE2':
        return s.starts_with("\u202F") || s.starts_with("\u2009") ? 3 : 0;
    default:
        return 0;
    }
}

std::size_t BlancALaFin(std::string_view s) noexcept {
    if (s.empty())
        return 0;
    switch (s.back()) {
    case ' ':
        return 1;
    case '\xA0':
        return s.ends_with("\u00A0") ? 2 : 0;
    case '\xAF':
    case '\x89':
        return s.ends_with("\u202F") || s.ends_with("\u2009") ? 3 : 0;
    default:
        return 0;
    }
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
    if (s.starts_with('\xE2') && s.starts_with("\u2212")) {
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

// Un nombre d'au plus 19 chiffres tient dans 64 bits ; sous 2^53, et multiplié ou divisé par
// une puissance de 10 d'au plus 22 (exacte en double), il se convertit en une opération.
constexpr std::size_t ChiffresDirects = 19;
constexpr std::uint64_t MantisseExacte = std::uint64_t{1} << 53;
constexpr long long PuissanceExacte = 22;
constexpr std::array<double, PuissanceExacte + 1> Puissances10 = [] {
    std::array<double, PuissanceExacte + 1> p{};
    double x = 1;
    for (double& v : p) {
        v = x;
        x *= 10;
    }
    return p;
}();

} // namespace

namespace {

// La lecture, l'écriture simple du nombre laissée dans ecriture.
Lecture Lire(std::string_view texte, Suffixe suffixe, Ecriture& ecriture) noexcept {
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
        !symbole.empty() && texte.ends_with(symbole.back()) && texte.ends_with(symbole)) {
        texte.remove_suffix(symbole.size());
        texte.remove_suffix(BlancALaFin(texte));
    }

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
    // Les premiers chiffres, entiers puis décimaux, en un entier : la conversion directe.
    std::uint64_t mantisse = 0;
    std::size_t chiffres = 0;
    auto accumuler = [&](char c) {
        if (++chiffres <= ChiffresDirects)
            mantisse = mantisse * 10 + static_cast<std::uint64_t>(c - '0');
    };
    auto chiffreEntier = [&](char c) {
        accumuler(c);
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
            accumuler(texte.front());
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

    // Deux doubles exacts, une seule opération : l'arrondi au plus proche, comme from_chars.
    if (const long long puissance = exposant - static_cast<long long>(chiffresDecimaux);
        chiffres <= ChiffresDirects && mantisse <= MantisseExacte &&
        puissance >= -PuissanceExacte && puissance <= PuissanceExacte) {
        const auto m = static_cast<double>(mantisse);
        const double valeur = puissance < 0 ? m / Puissances10[static_cast<std::size_t>(-puissance)]
                                            : m * Puissances10[static_cast<std::size_t>(puissance)];
        return {negatif ? -valeur : valeur};
    }
    const bool nonNul = significatifs > 0 || chiffresDecimaux > zerosApresVirgule;
    const std::string_view ecrit = ecriture.Texte();
    double valeur = 0;
    const std::errc erreur = LireDouble(ecrit, valeur);
    if (erreur == std::errc::result_out_of_range) {
        // Trop grand ou trop petit : la place du premier chiffre significatif le dit.
        const long long ordre = significatifs > 0
                                    ? static_cast<long long>(significatifs) + exposant
                                    : exposant - static_cast<long long>(zerosApresVirgule);
        const double grandeur = ordre > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return {negatif ? -grandeur : grandeur, false, nonNul && ordre <= 0};
    }
    if (erreur != std::errc{})
        return illisible;
    return {valeur, false, nonNul && valeur == 0};
}

} // namespace

Lecture LireSaisie(std::string_view texte, Suffixe suffixe) noexcept {
    Ecriture ecriture;
    return Lire(texte, suffixe, ecriture);
}

double LireNombre(std::string_view texte) noexcept {
    return LireSaisie(texte, Suffixe::Aucun).Valeur;
}

std::string LireDecimales(std::string_view texte, Suffixe suffixe) {
    Ecriture ecriture;
    if (std::isnan(Lire(texte, suffixe, ecriture).Valeur))
        return {};
    const std::string_view ecrit = ecriture.Texte();
    return ecrit.empty() ? std::string("0") : std::string(ecrit);
}

namespace {

// Le nombre arrondi en chiffres simples, sans signe : "1234.500".
struct Chiffres {
    std::array<char, 320 + 16> tampon{};
    std::size_t taille = 0;
    [[nodiscard]] std::string_view Texte() const noexcept { return {tampon.data(), taille}; }
};

// Un double est à mi-chemin de deux nombres à d décimales quand il vaut un impair sur 2^(d+1) :
// son double fois 10^d est alors un entier impair.
bool DemiExact(double grandeur, int decimales) noexcept {
    if (grandeur == 0)
        return false;
    int exposant = 0;
    const double mantisse = std::frexp(grandeur, &exposant);
    const auto entier = static_cast<std::uint64_t>(std::ldexp(mantisse, 53));
    return exposant - 53 + std::countr_zero(entier) == -(decimales + 1);
}

// Une unité de plus au dernier chiffre, la retenue remontant au besoin d'un chiffre.
void AjouterUnAuDernier(Chiffres& c) noexcept {
    for (std::size_t i = c.taille; i-- > 0;) {
        if (c.tampon[i] == '.')
            continue;
        if (c.tampon[i] != '9') {
            ++c.tampon[i];
            return;
        }
        c.tampon[i] = '0';
    }
    for (std::size_t i = c.taille; i > 0; --i)
        c.tampon[i] = c.tampon[i - 1];
    c.tampon[0] = '1';
    ++c.taille;
}

std::string Disposer(bool negatif, std::string_view chiffres, const Motif& motif) {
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

} // namespace

std::string FormaterNombre(double valeur, const Motif& motif) {
    if (!std::isfinite(valeur))
        return {};
    const double grandeur = std::fabs(valeur);
    const int decimales = motif.Decimales();
    // to_chars arrondit la valeur exacte du double au plus proche, un demi au pair : seul un
    // demi exact demande de s'écarter de zéro, depuis ses décimales exactes.
    const bool demi = DemiExact(grandeur, decimales);
    Chiffres arrondi;
    // Le plus grand double a 309 chiffres entiers.
    const char* fin =
        EcrireFixe(arrondi.tampon.data(), arrondi.tampon.data() + arrondi.tampon.size(), grandeur,
                   demi ? decimales + 1 : decimales);
    arrondi.taille = static_cast<std::size_t>(fin - arrondi.tampon.data());
    if (demi) {
        --arrondi.taille;
        AjouterUnAuDernier(arrondi);
    }
    return Disposer(std::signbit(valeur), arrondi.Texte(), motif);
}

std::string FormaterArrondi(const GrandEntier& unites, const Motif& motif) {
    const bool negatif = unites.Haut < 0 || unites.Bas < 0;
    // Les deux parties, sans signe : 18 chiffres pour Bas derrière un Haut non nul.
    std::array<char, 48> ecrit{};
    char* fin = ecrit.data();
    if (unites.Haut != 0) {
        fin = std::to_chars(fin, ecrit.data() + ecrit.size(),
                            unites.Haut < 0 ? -unites.Haut : unites.Haut)
                  .ptr;
        std::array<char, 20> bas{};
        const auto finBas = std::to_chars(bas.data(), bas.data() + bas.size(),
                                          unites.Bas < 0 ? -unites.Bas : unites.Bas)
                                .ptr;
        const auto longueur = static_cast<std::size_t>(finBas - bas.data());
        for (std::size_t i = longueur; i < 18; ++i)
            *fin++ = '0';
        for (const char* c = bas.data(); c != finBas; ++c)
            *fin++ = *c;
    } else {
        fin = std::to_chars(fin, ecrit.data() + ecrit.size(),
                            unites.Bas < 0 ? -unites.Bas : unites.Bas)
                  .ptr;
    }
    const std::string_view nombre(ecrit.data(), static_cast<std::size_t>(fin - ecrit.data()));
    const auto decimales = static_cast<std::size_t>(motif.Decimales());
    // Au moins un chiffre devant le signe décimal.
    std::string chiffres(nombre.size() > decimales ? 0 : decimales + 1 - nombre.size(), '0');
    chiffres.append(nombre);
    chiffres.insert(chiffres.size() - decimales, 1, '.');
    return Disposer(negatif, chiffres, motif);
}
