// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/Lecture.h"

#include "calc/Doubles.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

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
enum class Bout { Premier, Dernier };
constexpr std::array<bool, 256> Bouts(Bout bout) {
    std::array<bool, 256> table{};
    for (std::string_view invisible : Invisibles)
        table[static_cast<unsigned char>(bout == Bout::Premier ? invisible.front()
                                                               : invisible.back())] = true;
    return table;
}
constexpr auto OuvreUnInvisible = Bouts(Bout::Premier);
constexpr auto FermeUnInvisible = Bouts(Bout::Dernier);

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

// Les chiffres tapés, un à un, en ±Chiffres × 10^Exposant : les zéros de tête tombent, ceux de
// queue attendent un chiffre non nul pour entrer, et chaque décimale retire un au décalage.
enum class Partie { Entiere, Decimale };
class Collecte {
public:
    void Ajouter(char c, Partie partie) {
        if (partie == Partie::Decimale)
            --decalage_;
        if (c == '0') {
            if (!chiffres_.empty())
                ++zerosEnAttente_;
            return;
        }
        chiffres_.append(zerosEnAttente_, '0');
        zerosEnAttente_ = 0;
        chiffres_.push_back(c);
    }
    [[nodiscard]] Decimal Finir(bool negatif, std::int64_t exposant) && {
        if (chiffres_.empty())
            return {};
        return {negatif, std::move(chiffres_),
                exposant + decalage_ + static_cast<std::int64_t>(zerosEnAttente_)};
    }

private:
    std::string chiffres_;
    std::size_t zerosEnAttente_ = 0;
    std::int64_t decalage_ = 0;
};

// Le double le plus proche de ±chiffres × 10^exposant, en une opération quand les deux facteurs
// sont des doubles exacts ; hors des doubles, un infini ou un zéro de son signe.
double VersDouble(bool negatif, const Decimal& d) noexcept {
    const double zero = negatif ? -0.0 : 0.0;
    if (d.Chiffres.empty())
        return zero;
    if (d.Chiffres.size() <= ChiffresDirects && d.Exposant >= -PuissanceExacte &&
        d.Exposant <= PuissanceExacte) {
        std::uint64_t mantisse = 0;
        for (char c : d.Chiffres)
            mantisse = mantisse * 10 + static_cast<std::uint64_t>(c - '0');
        if (mantisse <= MantisseExacte) {
            const auto m = static_cast<double>(mantisse);
            const double valeur = d.Exposant < 0
                                      ? m / Puissances10[static_cast<std::size_t>(-d.Exposant)]
                                      : m * Puissances10[static_cast<std::size_t>(d.Exposant)];
            return negatif ? -valeur : valeur;
        }
    }
    // La place du premier chiffre : 10^(ordre - 1) <= |nombre| < 10^ordre.
    const std::int64_t ordre = static_cast<std::int64_t>(d.Chiffres.size()) + d.Exposant;
    const double infini = negatif ? -std::numeric_limits<double>::infinity()
                                  : std::numeric_limits<double>::infinity();
    if (ordre > 400)
        return infini;
    if (ordre < -400)
        return zero;
    std::string ecrit;
    ecrit.reserve(d.Chiffres.size() + 24);
    if (negatif)
        ecrit.push_back('-');
    ecrit.append(d.Chiffres);
    ecrit.push_back('e');
    std::array<char, 24> exposant{};
    const auto fin = std::to_chars(exposant.data(), exposant.data() + exposant.size(), d.Exposant);
    ecrit.append(exposant.data(), fin.ptr);
    double valeur = 0;
    const std::errc erreur = LireDouble(ecrit, valeur);
    if (erreur == std::errc::result_out_of_range)
        return ordre > 0 ? infini : zero;
    return valeur;
}

Lecture Illisible() noexcept {
    return {std::numeric_limits<double>::quiet_NaN()};
}

// Le texte sans ce qui entoure le nombre.
std::string_view SansEntourage(std::string_view texte) noexcept {
    for (std::size_t n; (n = AutourAuDebut(texte)) != 0;)
        texte.remove_prefix(n);
    for (std::size_t n; (n = AutourALaFin(texte)) != 0;)
        texte.remove_suffix(n);
    return texte;
}

// Un seul symbole, puis au plus un blanc entre lui et le nombre.
std::string_view SansSymbole(std::string_view texte, Suffixe suffixe) noexcept {
    if (const std::string_view symbole = Symbole(suffixe);
        !symbole.empty() && texte.ends_with(symbole.back()) && texte.ends_with(symbole)) {
        texte.remove_suffix(symbole.size());
        texte.remove_suffix(BlancALaFin(texte));
    }
    return texte;
}

// Ce que la lecture a vu de la mantisse.
struct Mantisse {
    Collecte collecte;
    std::size_t chiffresEntiers = 0;
    std::size_t chiffresDecimaux = 0;
    bool groupee = false;
    bool point = false;
};

// Partie entière : des chiffres d'un seul tenant, ou des groupes de trois après un premier
// groupe de un à trois, chacun derrière exactement un blanc. Faux si le groupement est rompu.
bool LirePartieEntiere(std::string_view& texte, Mantisse& lu) {
    // Un nombre groupé ne s'ouvre pas sur un 0 : "0.125" n'est pas ambigu, "0 125" pas un nombre.
    const bool ouvreUnGroupe = !texte.empty() && texte.front() >= '1' && texte.front() <= '9';
    std::size_t groupe = 0;
    while (!texte.empty()) {
        if (Chiffre(texte.front())) {
            lu.collecte.Ajouter(texte.front(), Partie::Entiere);
            ++lu.chiffresEntiers;
            ++groupe;
            texte.remove_prefix(1);
            continue;
        }
        const std::size_t blanc = BlancAuDebut(texte);
        if (blanc == 0)
            break;
        if (groupe == 0 || (lu.groupee ? groupe != 3 : groupe > 3 || !ouvreUnGroupe))
            return false;
        texte.remove_prefix(blanc);
        if (texte.empty() || !Chiffre(texte.front()))
            return false;
        lu.groupee = true;
        groupe = 0;
    }
    return !lu.groupee || groupe == 3;
}

// La virgule ou le point, puis les décimales.
void LireDecimales(std::string_view& texte, Mantisse& lu) {
    lu.point = texte.starts_with('.');
    if (!texte.starts_with(',') && !lu.point)
        return;
    texte.remove_prefix(1);
    while (!texte.empty() && Chiffre(texte.front())) {
        lu.collecte.Ajouter(texte.front(), Partie::Decimale);
        texte.remove_prefix(1);
        ++lu.chiffresDecimaux;
    }
}

// "1.000" : un millier au point des milliers, ou un à trois décimales.
bool Ambigu(const Mantisse& lu, char premier) noexcept {
    const bool ouvreUnGroupe = premier >= '1' && premier <= '9';
    return lu.point && !lu.groupee && ouvreUnGroupe && lu.chiffresEntiers <= 3 &&
           lu.chiffresDecimaux == 3;
}

// L'exposant après « e » ou « E », s'il y en a un, saturé à ExposantSature ; faux s'il n'a
// pas de chiffre.
bool LireExposant(std::string_view& texte, std::int64_t& exposant) {
    exposant = 0;
    if (!texte.starts_with('e') && !texte.starts_with('E'))
        return true;
    texte.remove_prefix(1);
    bool negatif = false;
    texte.remove_prefix(Signe(texte, negatif));
    if (texte.empty() || !Chiffre(texte.front()))
        return false;
    while (!texte.empty() && Chiffre(texte.front())) {
        // Saturé : au-delà, le nombre n'est plus calculé, seul son ordre de grandeur compte.
        if (exposant < ExposantSature)
            exposant = exposant * 10 + (texte.front() - '0');
        texte.remove_prefix(1);
    }
    exposant = std::min(exposant, ExposantSature);
    if (negatif)
        exposant = -exposant;
    return true;
}

} // namespace

Lecture LireSaisie(std::string_view texte, Suffixe suffixe) {
    texte = SansEntourage(texte);
    if (texte.empty())
        return {0};
    texte = SansSymbole(texte, suffixe);
    bool negatif = false;
    texte.remove_prefix(Signe(texte, negatif));
    const char premier = texte.empty() ? '\0' : texte.front();

    Mantisse mantisse;
    if (!LirePartieEntiere(texte, mantisse))
        return Illisible();
    LireDecimales(texte, mantisse);
    if (mantisse.chiffresEntiers + mantisse.chiffresDecimaux == 0)
        return Illisible();
    std::int64_t exposant = 0;
    if (!LireExposant(texte, exposant) || !texte.empty())
        return Illisible();
    if (Ambigu(mantisse, premier))
        return {std::numeric_limits<double>::quiet_NaN(), true};

    Lecture lu{0};
    lu.Nombre = std::move(mantisse.collecte).Finir(negatif, exposant);
    // Les décimales ne ramènent pas sous le plafond un exposant qui l'a atteint ; zéro n'a pas
    // d'exposant, si grand qu'on le tape.
    if (!lu.Nombre.Chiffres.empty() &&
        (lu.Nombre.Sature() || exposant == ExposantSature || exposant == -ExposantSature))
        lu.Nombre.Exposant = lu.Nombre.Exposant < 0 ? -ExposantSature : ExposantSature;
    lu.Valeur = VersDouble(negatif, lu.Nombre);
    lu.HorsDesDoubles = !lu.Nombre.Chiffres.empty() && (lu.Valeur == 0 || std::isinf(lu.Valeur));
    return lu;
}

double LireNombre(std::string_view texte) {
    return LireSaisie(texte, Suffixe::Aucun).Valeur;
}
