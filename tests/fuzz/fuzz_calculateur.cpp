// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One input is a session on one Calculateur, one operation per line. The line's first byte
// picks the operation, the rest is its text; "\" takes the next byte as it is, so a text may
// hold any byte, a new line included.
//   T taux   M mensualité   D durée   U unité   C the button   F 8 bytes of a double to format
// Any other first byte picks one of these by its value, so every input means something.

#include "calc/Calculateur.h"
#include "calc/Formule.h"
#include "runtime/Conversions.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <regex>
#include <string>
#include <string_view>

namespace {

constexpr Motif Affichage = LireMotif("### ### ### ##0.000");

void Exiger(bool vrai, const char* quoi, std::string_view texte = {}) {
    if (vrai)
        return;
    std::fprintf(stderr, "Invariant rompu : %s [%.*s]\n", quoi, static_cast<int>(texte.size()),
                 texte.data());
    std::abort();
}

bool Chiffres(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// "-12 963,941": a first group of one to three digits without a useless 0, groups of three
// behind single blanks, a comma, three decimals, and no minus on a zero.
bool MontantBienForme(std::string_view s) {
    const bool negatif = s.starts_with('-');
    if (negatif)
        s.remove_prefix(1);
    const auto virgule = s.find(',');
    if (virgule == std::string_view::npos)
        return false;
    const std::string_view entiers = s.substr(0, virgule);
    const std::string_view decimales = s.substr(virgule + 1);
    if (decimales.size() != 3 || !Chiffres(decimales))
        return false;
    const std::size_t premier = entiers.size() % 4;
    if (premier == 0 || (entiers.size() > 1 && entiers.front() == '0'))
        return false;
    for (std::size_t i = 0; i < entiers.size(); ++i) {
        const bool blanc = i >= premier && (i - premier) % 4 == 0;
        if (blanc ? entiers[i] != ' ' : !Chiffres(entiers.substr(i, 1)))
            return false;
    }
    return !(negatif && entiers == "0" && decimales == "000");
}

// Three decimals shown, read back as a double: half a thousandth from the rounding to the
// display, and the reading's own rounding where the double is coarser than that.
bool Proche(double lu, double exact) {
    const double grandeur = std::max(std::fabs(lu), std::fabs(exact));
    const double ulp = grandeur < std::numeric_limits<double>::min()
                           ? std::numeric_limits<double>::denorm_min()
                           : std::ldexp(1.0, std::ilogb(grandeur) - 52);
    const long double ecart = std::fabs(static_cast<long double>(lu) - exact);
    return ecart <= 0.0005L + 4.0L * ulp;
}

void VerifierFormat(double valeur) {
    const std::string texte = FormaterNombre(valeur, Affichage, ',');
    if (!std::isfinite(valeur)) {
        Exiger(texte.empty(), "un nombre non fini a un affichage", texte);
        return;
    }
    Exiger(MontantBienForme(texte), "affichage mal formé", texte);
    const double relu = LireNombre(texte);
    Exiger(Proche(relu, valeur), "affichage relu trop loin du nombre", texte);
    Exiger(FormaterNombre(relu, Affichage, ',') == texte, "affichage relu puis réaffiché", texte);
}

// The reading rules written another way: a whole-text pattern, then the C library's strtod
// (the process keeps the "C" locale) on the digits without their blanks.
constexpr std::string_view Blanc = "(?: |\t|\xC2\xA0|\xE2\x80\xAF)";
constexpr std::string_view SigneMoins = "\xE2\x88\x92";
constexpr std::size_t LongueurMotif = 200; // std::regex recurses on each byte

const std::regex& Nombre() {
    static const std::regex motif = [] {
        const std::string b(Blanc);
        const std::string signe = "(?:\\+|-|" + std::string(SigneMoins) + ")";
        const std::string entiers = "(?:[0-9]+|[0-9]{1,3}(?:" + b + "[0-9]{3})+)";
        const std::string mantisse = "(?:" + entiers + "(?:[.,][0-9]*)?|[.,][0-9]+)";
        return std::regex(b + "*(?:" + signe + "?" + mantisse + "(?:[eE]" + signe + "?[0-9]+)?)?" +
                          b + "*");
    }();
    return motif;
}

double LectureAttendue(std::string_view texte) {
    std::string simple;
    for (std::size_t i = 0; i < texte.size();) {
        const std::string_view reste = texte.substr(i);
        if (reste.starts_with("\xC2\xA0"))
            i += 2;
        else if (reste.starts_with("\xE2\x80\xAF"))
            i += 3;
        else if (reste.starts_with(SigneMoins)) {
            simple.push_back('-');
            i += 3;
        } else {
            const char c = texte[i++];
            if (c != ' ' && c != '\t')
                simple.push_back(c == ',' ? '.' : c);
        }
    }
    if (simple.empty())
        return 0;
    return std::strtod(simple.c_str(), nullptr);
}

void VerifierLecture(std::string_view texte) {
    const double lu = LireNombre(texte);
    if (std::isfinite(lu))
        VerifierFormat(lu);
    if (texte.size() > LongueurMotif)
        return;
    const bool nombre = std::regex_match(texte.begin(), texte.end(), Nombre());
    Exiger(nombre != std::isnan(lu), nombre ? "nombre refusé" : "texte accepté", texte);
    if (!nombre)
        return;
    const double attendu = LectureAttendue(texte);
    const bool minuscules = std::fabs(lu) < std::numeric_limits<double>::min() &&
                            std::fabs(attendu) < std::numeric_limits<double>::min();
    Exiger((lu == attendu || minuscules) && std::signbit(lu) == std::signbit(attendu),
           "nombre mal lu", texte);
}

struct Valeurs {
    std::array<std::uint64_t, 5> bits;

    explicit Valeurs(const Calculateur& c)
        : bits{std::bit_cast<std::uint64_t>(c.TauxAnnuel()),
               std::bit_cast<std::uint64_t>(c.TauxMensuel()),
               std::bit_cast<std::uint64_t>(c.Mensualite()),
               std::bit_cast<std::uint64_t>(c.NbUnites()),
               std::bit_cast<std::uint64_t>(c.MoisParUnite())} {}
    bool operator==(const Valeurs&) const = default;
};

std::uint64_t Bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

void VerifierCalcul(const Calculateur& c) {
    const Valeurs avant(c);
    const auto [emprunt, cout] = c.Calculer();
    Exiger(Valeurs(c) == avant, "Calculer a changé une valeur", emprunt);

    Montants m;
    std::string_view message;
    if (std::isnan(c.TauxAnnuel()))
        message = Message::TauxIllisible;
    else if (std::isnan(c.Mensualite()))
        message = Message::MensualiteIllisible;
    else if (std::isnan(c.NbUnites()))
        message = Message::DureeIllisible;
    else {
        m = Evaluer(c.TauxMensuel(), c.Mensualite(), c.NbUnites(), c.MoisParUnite());
        if (m.Raison == Echec::TauxImpossible)
            message = Message::TauxImpossible;
        else if (m.Raison == Echec::TropGrand)
            message = Message::TropGrand;
    }
    if (!message.empty()) {
        Exiger(emprunt == message && cout.empty(), "message attendu", emprunt);
        return;
    }
    Exiger(MontantBienForme(emprunt), "emprunt mal formé", emprunt);
    Exiger(MontantBienForme(cout), "coût mal formé", cout);
    Exiger(Proche(LireNombre(emprunt), m.Capital), "emprunt loin du calcul", emprunt);
    Exiger(Proche(LireNombre(cout), m.CoutInterets), "coût loin du calcul", cout);

    // Payments repay less than their total at a positive rate, more at a negative one.
    const long double total = static_cast<long double>(c.Mensualite()) * c.NbUnites() *
                              static_cast<long double>(c.MoisParUnite());
    const double r = c.TauxMensuel();
    if (c.Mensualite() >= 1e-300 && c.NbUnites() > 0 && r > -1) {
        const long double rapport = m.Capital / total;
        Exiger(r <= 0 || rapport <= 1 + 1e-12L, "emprunt au-delà des mensualités", emprunt);
        Exiger(r >= 0 || rapport >= 1 - 1e-12L, "emprunt en deçà des mensualités", emprunt);
    }
}

enum class Operation { Taux, Mensualite, Duree, Unite, Calculer, Formater };

Operation Choisir(unsigned char octet) {
    switch (octet) {
    case 'T':
        return Operation::Taux;
    case 'M':
        return Operation::Mensualite;
    case 'D':
        return Operation::Duree;
    case 'U':
        return Operation::Unite;
    case 'C':
        return Operation::Calculer;
    case 'F':
        return Operation::Formater;
    default:
        return static_cast<Operation>(octet % 6);
    }
}

void Executer(Calculateur& c, Operation operation, std::string_view texte) {
    const Valeurs avant(c);
    const double lu = LireNombre(texte);
    Valeurs attendu = avant;
    switch (operation) {
    case Operation::Taux:
        VerifierLecture(texte);
        c.ChangerTaux(texte);
        attendu.bits[0] = Bits(lu);
        attendu.bits[1] = Bits(lu / 1200);
        break;
    case Operation::Mensualite:
        VerifierLecture(texte);
        c.ChangerMensualite(texte);
        attendu.bits[2] = Bits(lu);
        break;
    case Operation::Duree:
        VerifierLecture(texte);
        c.ChangerDuree(texte);
        attendu.bits[3] = Bits(lu);
        break;
    case Operation::Unite:
        c.ChoisirUnite(texte);
        if (texte == "Année")
            attendu.bits[4] = Bits(12);
        else if (texte == "Mois")
            attendu.bits[4] = Bits(1);
        break;
    case Operation::Calculer:
        VerifierCalcul(c);
        return;
    case Operation::Formater: {
        std::array<char, sizeof(double)> octets{};
        std::memcpy(octets.data(), texte.data(), std::min(texte.size(), octets.size()));
        VerifierFormat(std::bit_cast<double>(octets));
        return;
    }
    }
    Exiger(Valeurs(c) == attendu, "valeurs après la saisie", texte);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string_view entree(reinterpret_cast<const char*>(donnees), taille);
    Calculateur calculateur;
    std::string texte;
    for (std::size_t i = 0; i < entree.size();) {
        const Operation operation = Choisir(static_cast<unsigned char>(entree[i++]));
        texte.clear();
        while (i < entree.size() && entree[i] != '\n') {
            if (entree[i] == '\\' && i + 1 < entree.size())
                ++i;
            texte.push_back(entree[i++]);
        }
        ++i; // the new line
        Executer(calculateur, operation, texte);
    }
    return 0;
}
