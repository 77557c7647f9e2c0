// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Une entrée est une séance sur un Calculateur, une opération par ligne. Le premier octet de la
// ligne choisit l'opération, le reste est son texte ; "\" prend l'octet suivant tel quel, pour
// qu'un texte puisse tout contenir, fin de ligne comprise.
//   T taux   M mensualité   D durée   U unité   C le bouton   F 8 octets d'un double à afficher
// Tout autre premier octet en choisit une par sa valeur : chaque entrée veut dire quelque chose.

#include "calc/Calculateur.h"
#include "calc/Exact.h"
#include "calc/Formule.h"
#include "calc/Lecture.h"
#include "calc/MotifMontant.h"
#include "calc/Reference.h"
#include "calc/Unites.h"
#include "tests/Bits.h"

#include <algorithm>
#include <array>
#include <boost/math/special_functions/expm1.hpp>
#include <boost/math/special_functions/log1p.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

namespace {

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

// "-12 963,941" : un premier groupe de un à trois chiffres sans 0 inutile, des groupes de trois
// derrière une espace, une virgule, trois décimales, et pas de moins devant un zéro.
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

// Trois décimales montrées, relues en double : un demi-millième de l'arrondi à l'affichage, et
// l'arrondi de la lecture là où le double est plus grossier que cela. Les deux sont finis.
bool Proche(double lu, double exact) {
    const double grandeur = std::max(std::fabs(lu), std::fabs(exact));
    const double ulp = grandeur < std::numeric_limits<double>::min()
                           ? std::numeric_limits<double>::denorm_min()
                           : std::ldexp(1.0, std::ilogb(grandeur) - 52);
    const long double ecart = std::fabs(static_cast<long double>(lu) - exact);
    return ecart <= 0.0005L + 4.0L * ulp;
}

void VerifierFormat(double valeur) {
    const std::string texte = FormaterNombre(valeur, MotifMontant);
    if (!std::isfinite(valeur)) {
        Exiger(texte.empty(), "un nombre non fini a un affichage", texte);
        return;
    }
    Exiger(MontantBienForme(texte), "affichage mal formé", texte);
    const double relu = LireNombre(texte);
    Exiger(std::isfinite(relu), "affichage relu illisible", texte);
    Exiger(Proche(relu, valeur), "affichage relu trop loin du nombre", texte);
    Exiger(FormaterNombre(relu, MotifMontant) == texte, "affichage relu puis réaffiché", texte);
}

// Les règles de lecture écrites autrement : une expression sur tout le texte, puis strtod de la
// bibliothèque C (le processus garde la locale "C") sur les chiffres sans leurs blancs.
// Dans le nombre, seuls les blancs des milliers : espace, U+00A0, U+202F, U+2009.
constexpr std::string_view Blanc = "(?: |\xC2\xA0|\xE2\x80\xAF|\xE2\x80\x89)";
// Tabulation, fins de ligne et U+200B, U+200E, U+200F, U+2060, U+FEFF : ignorés autour du
// nombre seulement.
constexpr std::string_view Invisibles[] = {"\t",           "\n",           "\r",
                                           "\xE2\x80\x8B", "\xE2\x80\x8E", "\xE2\x80\x8F",
                                           "\xE2\x81\xA0", "\xEF\xBB\xBF"};
constexpr std::string_view Autour = "(?: |\xC2\xA0|\xE2\x80\xAF|\xE2\x80\x89|\t|\n|\r|"
                                    "\xE2\x80\x8B|\xE2\x80\x8E|\xE2\x80\x8F|\xE2\x81\xA0|"
                                    "\xEF\xBB\xBF)";
constexpr std::string_view SigneMoins = "\xE2\x88\x92";
constexpr std::size_t LongueurMotif = 200; // std::regex s'appelle lui-même à chaque octet

// Le symbole qu'une zone admet derrière son nombre, tel qu'écrit dans une expression.
std::string SymboleDe(Suffixe suffixe) {
    switch (suffixe) {
    case Suffixe::PourCent:
        return "%";
    case Suffixe::Euro:
        return "\xE2\x82\xAC";
    case Suffixe::Aucun:
        break;
    }
    return {};
}

// Le texte entier : un nombre (sa mantisse décrite par "mantisse", sans signe ni exposant),
// suivi ou non du symbole, et entouré de blancs ; ou rien que des blancs si "vide".
std::regex Expression(Suffixe suffixe, const std::string& mantisse, bool vide) {
    const std::string b(Blanc);
    const std::string signe = "(?:\\+|-|" + std::string(SigneMoins) + ")";
    const std::string symbole = SymboleDe(suffixe);
    const std::string apres = symbole.empty() ? "" : "(?:" + b + "?" + symbole + ")?";
    const std::string autour(Autour);
    return std::regex(autour + "*(?:" + signe + "?" + mantisse + "(?:[eE]" + signe + "?[0-9]+)?" +
                      apres + ")" + (vide ? "?" : "") + autour + "*");
}

const std::regex& Nombre(Suffixe suffixe) {
    static const auto motifs = [] {
        // Un nombre groupé s'ouvre sur un groupe de un à trois chiffres sans 0 devant.
        const std::string entiers =
            "(?:[0-9]+|[1-9][0-9]{0,2}(?:" + std::string(Blanc) + "[0-9]{3})+)";
        const std::string mantisse = "(?:" + entiers + "(?:[.,][0-9]*)?|[.,][0-9]+)";
        return std::array{Expression(Suffixe::Aucun, mantisse, true),
                          Expression(Suffixe::PourCent, mantisse, true),
                          Expression(Suffixe::Euro, mantisse, true)};
    }();
    return motifs[static_cast<std::size_t>(suffixe)];
}

// Mille au point des milliers, ou un à trois décimales.
const std::regex& Ambigu(Suffixe suffixe) {
    static const auto motifs = [] {
        const std::string mantisse = "[1-9][0-9]{0,2}\\.[0-9]{3}";
        return std::array{Expression(Suffixe::Aucun, mantisse, false),
                          Expression(Suffixe::PourCent, mantisse, false),
                          Expression(Suffixe::Euro, mantisse, false)};
    }();
    return motifs[static_cast<std::size_t>(suffixe)];
}

double LectureAttendue(std::string_view texte) {
    std::string simple;
    for (std::size_t i = 0; i < texte.size();) {
        const std::string_view reste = texte.substr(i);
        const auto* invisible =
            std::find_if(std::begin(Invisibles), std::end(Invisibles),
                         [reste](std::string_view v) { return reste.starts_with(v); });
        if (invisible != std::end(Invisibles))
            i += invisible->size();
        else if (reste.starts_with("\xC2\xA0"))
            i += 2;
        else if (reste.starts_with("\xE2\x80\xAF") || reste.starts_with("\xE2\x80\x89"))
            i += 3;
        else if (reste.starts_with(SigneMoins)) {
            simple.push_back('-');
            i += 3;
        } else {
            const char c = texte[i++];
            if (c != ' ')
                simple.push_back(c == ',' ? '.' : c);
        }
    }
    if (simple.empty())
        return 0;
    // strtod s'arrête au symbole.
    return std::strtod(simple.c_str(), nullptr);
}

// Vérifie la lecture d'une saisie par le modèle et rend ce qu'il en dit : ambiguë ou non.
bool VerifierLecture(std::string_view texte, Suffixe suffixe) {
    const Lecture lecture = LireSaisie(texte, suffixe);
    const double lu = lecture.Valeur;
    if (std::isfinite(lu))
        VerifierFormat(lu);
    Exiger(!lecture.Ambigu || std::isnan(lu), "ambiguë mais lue", texte);
    if (!std::isnan(lu)) {
        // Le nombre exact remis au calcul : sans zéros de tête ni de queue, relu par strtod
        // au même double, hors des doubles exactement quand ce double est nul ou infini.
        const Decimal& d = lecture.Nombre;
        Exiger(d.Chiffres.empty() || (d.Chiffres.front() != '0' && d.Chiffres.back() != '0'),
               "zéros de tête ou de queue", texte);
        const std::string ecrit = std::string(d.Negatif ? "-" : "") +
                                  (d.Chiffres.empty() ? "0" : d.Chiffres) + "e" +
                                  std::to_string(d.Exposant);
        Exiger(std::strtod(ecrit.c_str(), nullptr) == lu, "nombre exact et double diffèrent",
               texte);
        Exiger(lecture.HorsDesDoubles == (!d.Chiffres.empty() && (lu == 0 || std::isinf(lu))),
               "hors des doubles mal dit", texte);
    }
    if (suffixe == Suffixe::Aucun)
        Exiger(BitsDe(LireNombre(texte)) == BitsDe(lu), "LireNombre et LireSaisie diffèrent",
               texte);
    if (texte.size() > LongueurMotif)
        return lecture.Ambigu;
    const bool ambigu = std::regex_match(texte.begin(), texte.end(), Ambigu(suffixe));
    Exiger(ambigu == lecture.Ambigu, ambigu ? "ambiguë non vue" : "ambiguë à tort", texte);
    const bool nombre = !ambigu && std::regex_match(texte.begin(), texte.end(), Nombre(suffixe));
    Exiger(nombre != std::isnan(lu), nombre ? "nombre refusé" : "texte accepté", texte);
    if (!nombre)
        return ambigu;
    const double attendu = LectureAttendue(texte);
    const bool sousLesNormaux = std::fabs(lu) < std::numeric_limits<double>::min() &&
                                std::fabs(attendu) < std::numeric_limits<double>::min();
    Exiger((lu == attendu || sousLesNormaux) && std::signbit(lu) == std::signbit(attendu),
           "nombre mal lu", texte);
    return false;
}

// Une référence écrite à part du calcul exact : la formule à 8192 bits, deux fois la plus haute
// précision du programme, depuis les chiffres tapés. Elle ne prouve rien d'un demi exact ; elle
// dit seulement quand l'arrondi se voit sans doute possible.
namespace mp = boost::multiprecision;
using Haute =
    mp::number<mp::backends::cpp_bin_float<8192, mp::backends::digit_base_2, void, std::int64_t>,
               mp::et_off>;
namespace politiques = boost::math::policies;
using SansErreurs = politiques::policy<politiques::domain_error<politiques::ignore_error>,
                                       politiques::pole_error<politiques::ignore_error>,
                                       politiques::overflow_error<politiques::ignore_error>,
                                       politiques::evaluation_error<politiques::ignore_error>,
                                       politiques::rounding_error<politiques::ignore_error>>;

Haute HauteDe(const Decimal& d) {
    if (d.Chiffres.empty())
        return 0;
    Haute v(d.Chiffres);
    if (d.Exposant > 0)
        v *= pow(Haute(10), d.Exposant);
    else if (d.Exposant < 0)
        v /= pow(Haute(10), -d.Exposant);
    return d.Negatif ? Haute(-v) : v;
}

struct MontantsHauts {
    Haute capital, cout;
};

std::optional<MontantsHauts> FormuleHaute(const Haute& r, const Haute& m, const Haute& n) {
    if (r == 0)
        return MontantsHauts{m * n, 0};
    const Haute l = boost::math::log1p(r, SansErreurs());
    const Haute c = m * -boost::math::expm1(-n * l, SansErreurs()) / r;
    const Haute cout = m * n - c;
    if (!isfinite(l) || !isfinite(c) || !isfinite(cout))
        return std::nullopt;
    return MontantsHauts{c, cout};
}

// Loin d'un demi-millième au-delà de ce qu'y changerait une erreur relative de 2^-6000 sur
// chaque nombre : sensible compte la taille du montant et ses écarts quand r ou n bougent.
bool LoinDuDemi(const Haute& v, const Haute& sensible) {
    const Haute milliers = abs(v) * 1000;
    const Haute ecart = abs(milliers - floor(milliers) - Haute(0.5));
    return ecart > sensible * 1000 * ldexp(Haute(1), -6000);
}

// Vrai quand la référence tranche les deux arrondis : alors aucun n'est incertain.
bool ArrondisTranchesALaMain(const Decimal& taux, const Decimal& mensualite, const Decimal& duree,
                             double moisParUnite) {
    const Haute r = HauteDe(taux) / 1200;
    const Haute m = HauteDe(mensualite);
    const Haute n = HauteDe(duree) * Haute(moisParUnite);
    if (1 + r <= 0)
        return false;
    const Haute h = ldexp(Haute(1), -3000);
    const auto v = FormuleHaute(r, m, n);
    const auto vr = FormuleHaute(r * (1 + h), m, n);
    const auto vn = FormuleHaute(r, m, n * (1 + h));
    if (!v || !vr || !vn)
        return false;
    const Haute dr = abs(vr->capital - v->capital) / h;
    const Haute dn = abs(vn->capital - v->capital) / h;
    const Haute drCout = abs(vr->cout - v->cout) / h;
    const Haute dnCout = abs(vn->cout - v->cout) / h;
    return LoinDuDemi(v->capital, abs(v->capital) + dr + dn) &&
           LoinDuDemi(v->cout, abs(m * n) + abs(v->capital) + drCout + dnCout);
}

// Ce que le modèle sait des trois zones : laquelle a reçu un texte ambigu, et laquelle un zéro.
struct Ambiguites {
    bool taux = false, mensualite = false, duree = false;
    bool zeroTaux = true, zeroMensualite = true, zeroDuree = true;
};

// Aucun chiffre non nul avant l'exposant : un zéro, quel que soit son exposant. Les blancs et
// symboles hors ASCII n'ont aucun octet de '1' à '9'.
bool ZeroTape(std::string_view texte) {
    for (char c : texte) {
        if (c == 'e' || c == 'E')
            return true;
        if (c >= '1' && c <= '9')
            return false;
    }
    return true;
}

std::uint64_t Bits(double x) {
    return BitsDe(x);
}

// Le dernier calcul exact de la séance et les nombres d'où il vient : un appui sans saisie
// depuis compare l'affichage au même résultat sans le recalculer.
struct DernierExact {
    Decimal taux, mensualite, duree;
    double moisParUnite = 0;
    Arrondis resultat;
    bool connu = false;
    // Un arrondi dit incertain que la référence à part tranche.
    bool trancheALaMain = false;

    const Arrondis& Pour(const Calculateur& c) {
        if (!connu || taux != c.NombreTaux() || mensualite != c.NombreMensualite() ||
            duree != c.NombreDuree() || Bits(moisParUnite) != Bits(c.MoisParUnite())) {
            taux = c.NombreTaux();
            mensualite = c.NombreMensualite();
            duree = c.NombreDuree();
            moisParUnite = c.MoisParUnite();
            resultat = ArrondirExact(taux, mensualite, duree, moisParUnite);
            trancheALaMain = resultat.Raison == Echec::Incertain &&
                             ArrondisTranchesALaMain(taux, mensualite, duree, moisParUnite);
            connu = true;
        }
        return resultat;
    }
};

struct Valeurs {
    std::array<std::uint64_t, 5> bits;

    explicit Valeurs(const Calculateur& c)
        : bits{BitsDe(c.TauxAnnuel()), BitsDe(c.TauxMensuel()), BitsDe(c.Mensualite()),
               BitsDe(c.NbUnites()), BitsDe(c.MoisParUnite())} {}
    bool operator==(const Valeurs&) const = default;
};

void VerifierCalcul(const Calculateur& c, const Ambiguites& ambigues, DernierExact& dernier) {
    const Valeurs avant(c);
    const auto [emprunt, cout] = c.Calculer();
    Exiger(Valeurs(c) == avant, "Calculer a changé une valeur", emprunt);

    Montants m;
    std::string_view message;
    if (std::isnan(c.TauxAnnuel()))
        message = ambigues.taux ? Message::TauxAmbigu : Message::TauxIllisible;
    else if (std::isnan(c.Mensualite()))
        message = ambigues.mensualite ? Message::MensualiteAmbigue : Message::MensualiteIllisible;
    else if (std::isnan(c.NbUnites()))
        message = ambigues.duree ? Message::DureeAmbigue : Message::DureeIllisible;
    else {
        m = Evaluer(c.TauxMensuel(), c.Mensualite(), c.NbUnites(), c.MoisParUnite());
        // Chaque montant affiché face au calcul en haute précision depuis les nombres tapés,
        // sans le chemin rapide, hors des doubles compris.
        const Arrondis& exact = dernier.Pour(c);
        switch (exact.Raison) {
        case Echec::TauxImpossible:
            message = Message::TauxImpossible;
            break;
        case Echec::TropGrand:
            message = Message::TropGrand;
            break;
        case Echec::Incertain:
            Exiger(!dernier.trancheALaMain, "arrondi incertain que la référence tranche", emprunt);
            message = Message::ArrondiIncertain;
            break;
        case Echec::TropLong:
            // Les doubles ont pu trancher seuls ; sinon, la première zone trop longue le dit.
            // Un zéro n'est jamais trop long, su du texte tapé et non de sa lecture.
            Exiger(!(emprunt == Message::TauxTropLong && ambigues.zeroTaux) &&
                       !(emprunt == Message::MensualiteTropLongue && ambigues.zeroMensualite) &&
                       !(emprunt == Message::DureeTropLongue && ambigues.zeroDuree),
                   "un zéro trop long", emprunt);
            if (emprunt == Message::TauxTropLong)
                Exiger(TropLongPourLeCalcul(c.NombreTaux()), "taux trop long à tort", emprunt);
            else if (emprunt == Message::MensualiteTropLongue)
                Exiger(!TropLongPourLeCalcul(c.NombreTaux()) &&
                           TropLongPourLeCalcul(c.NombreMensualite()),
                       "mensualité trop longue à tort", emprunt);
            else if (emprunt == Message::DureeTropLongue)
                Exiger(!TropLongPourLeCalcul(c.NombreTaux()) &&
                           !TropLongPourLeCalcul(c.NombreMensualite()) &&
                           TropLongPourLeCalcul(c.NombreDuree()),
                       "durée trop longue à tort", emprunt);
            else if (emprunt != Message::TauxImpossible && emprunt != Message::TropGrand)
                break;
            Exiger(cout.empty(), "message attendu", emprunt);
            return;
        case Echec::Aucun:
            Exiger(emprunt == FormaterArrondi(exact.Capital, MotifMontant), "emprunt inexact",
                   emprunt);
            Exiger(cout == FormaterArrondi(exact.CoutInterets, MotifMontant), "coût inexact", cout);
            break;
        }
    }
    if (!message.empty()) {
        Exiger(emprunt == message && cout.empty(), "message attendu", emprunt);
        return;
    }
    Exiger(MontantBienForme(emprunt), "emprunt mal formé", emprunt);
    Exiger(MontantBienForme(cout), "coût mal formé", cout);
    Exiger(std::isfinite(LireNombre(emprunt)), "emprunt relu illisible", emprunt);
    Exiger(std::isfinite(LireNombre(cout)), "coût relu illisible", cout);

    // Un taux mensuel de -100 % ou moins n'a pas de montant, même sans rien à payer.
    const double r = c.TauxMensuel();
    Exiger(!(r < -1 - 0x1p-48), "montant pour un taux impossible", emprunt);

    // Les mensualités remboursent moins que leur total à un taux positif, plus à un négatif.
    const long double total = static_cast<long double>(c.Mensualite()) * c.NbUnites() *
                              static_cast<long double>(c.MoisParUnite());
    if (c.Mensualite() >= 1e-300 && c.NbUnites() > 0 && r > -1 && m.Raison == Echec::Aucun) {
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

// Ce que chaque zone admet derrière son nombre.
constexpr Suffixe SuffixeDuTaux = Suffixe::PourCent;
constexpr Suffixe SuffixeDeLaMensualite = Suffixe::Euro;

void Executer(Calculateur& c, Ambiguites& ambigues, DernierExact& dernier, Operation operation,
              std::string_view texte) {
    const Valeurs avant(c);
    Valeurs attendu = avant;
    switch (operation) {
    case Operation::Taux: {
        ambigues.taux = VerifierLecture(texte, SuffixeDuTaux);
        ambigues.zeroTaux = ZeroTape(texte);
        const double lu = LireSaisie(texte, SuffixeDuTaux).Valeur;
        c.ChangerTaux(texte);
        attendu.bits[0] = Bits(lu);
        attendu.bits[1] = Bits(lu / 1200);
        break;
    }
    case Operation::Mensualite:
        ambigues.mensualite = VerifierLecture(texte, SuffixeDeLaMensualite);
        ambigues.zeroMensualite = ZeroTape(texte);
        c.ChangerMensualite(texte);
        attendu.bits[2] = Bits(LireSaisie(texte, SuffixeDeLaMensualite).Valeur);
        break;
    case Operation::Duree:
        ambigues.duree = VerifierLecture(texte, Suffixe::Aucun);
        ambigues.zeroDuree = ZeroTape(texte);
        c.ChangerDuree(texte);
        attendu.bits[3] = Bits(LireNombre(texte));
        break;
    case Operation::Unite:
        c.ChoisirUnite(texte);
        for (const Unite& unite : Unites)
            if (texte == unite.Nom)
                attendu.bits[4] = Bits(unite.MoisParUnite);
        break;
    case Operation::Calculer:
        VerifierCalcul(c, ambigues, dernier);
        return;
    case Operation::Formater: {
        std::uint64_t octets = 0;
        std::memcpy(&octets, texte.data(), std::min(texte.size(), sizeof octets));
        VerifierFormat(DoubleDe(octets));
        return;
    }
    }
    Exiger(Valeurs(c) == attendu, "valeurs après la saisie", texte);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string_view entree(reinterpret_cast<const char*>(donnees), taille);
    Calculateur calculateur;
    Ambiguites ambigues;
    DernierExact dernier;
    std::string texte;
    for (std::size_t i = 0; i < entree.size();) {
        const Operation operation = Choisir(static_cast<unsigned char>(entree[i++]));
        texte.clear();
        while (i < entree.size() && entree[i] != '\n') {
            if (entree[i] == '\\' && i + 1 < entree.size())
                ++i;
            texte.push_back(entree[i++]);
        }
        ++i; // la fin de ligne
        Executer(calculateur, ambigues, dernier, operation, texte);
    }
    return 0;
}
