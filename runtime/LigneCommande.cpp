// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/LigneCommande.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace {

using Valeur = OptionTransmise::Valeur;

// Ce que prend l'option transmise de ce nom, écrite avec ou sans « = » ; rien si la liste ne
// l'a pas.
enum class Ecrite { AvecEgal, SansEgal };
// The way the option is written is part of the match: "-style=Fusion" only finds an entry whose
// Prend is Egal, "-style" alone only one that is Aucune or Suivante. A list may therefore hold the
// same name once for each form.
std::optional<Valeur> Trouver(std::span<const OptionTransmise> transmises, std::string_view nom,
                              Ecrite ecrite) {
    for (const OptionTransmise& option : transmises)
        if (option.Nom == nom && (option.Prend == Valeur::Egal) == (ecrite == Ecrite::AvecEgal))
            return option.Prend;
    return std::nullopt;
}

// La longueur de la séquence UTF-8 bien formée qui commence « texte », 0 si elle ne l'est pas
// (octet de suite, forme trop longue, substitut UTF-16, au-delà de U+10FFFF, tronquée).
std::size_t Sequence(std::string_view texte) {
    // Plain char may be signed, and a byte such as 0xE9 would then compare as negative against the
    // bounds below.
    const auto octet = [&](std::size_t i) { return static_cast<unsigned char>(texte[i]); };
    // Reads the first byte without a test, so the text must not be empty; the loop in Montrable
    // guarantees it.
    const unsigned char premier = octet(0);
    if (premier < 0x80)
        return 1;
    std::size_t longueur = 0;
    unsigned char bas = 0x80, haut = 0xBF; // bornes du deuxième octet
    // 0xC0 and 0xC1 are left out because they could only start two-byte forms of ASCII characters.
    if (premier >= 0xC2 && premier <= 0xDF)
        longueur = 2;
    else if (premier >= 0xE0 && premier <= 0xEF) {
        longueur = 3;
        // After 0xE0, a second byte under 0xA0 would code a character that fits in two bytes.
        bas = premier == 0xE0 ? 0xA0 : 0x80;
        // After 0xED, 0xA0 and above would code the surrogates U+D800 to U+DFFF.
        haut = premier == 0xED ? 0x9F : 0xBF;
    } else if (premier >= 0xF0 && premier <= 0xF4) {
        longueur = 4;
        // The same two limits for four bytes: F0 90 starts at U+10000, F4 8F ends at U+10FFFF.
        bas = premier == 0xF0 ? 0x90 : 0x80;
        haut = premier == 0xF4 ? 0x8F : 0xBF;
    } else
        return 0;
    // The size is tested first, so a sequence cut short by the end of the text is never read past
    // it.
    if (texte.size() < longueur || octet(1) < bas || octet(1) > haut)
        return 0;
    for (std::size_t i = 2; i < longueur; ++i)
        if (octet(i) < 0x80 || octet(i) > 0xBF)
            return 0;
    return longueur;
}

// Un argument tel qu'un terminal peut le montrer : un octet qui n'est pas de l'UTF-8, ou qui
// code un caractère de commande (C0, DEL, C1 : un terminal les exécuterait), s'écrit \xHH.
std::string Montrable(std::string_view texte) {
    static constexpr char chiffres[] = "0123456789ABCDEF";
    std::string montre;
    while (!texte.empty()) {
        const std::size_t n = Sequence(texte);
        const auto premier = static_cast<unsigned char>(texte[0]);
        // C1 characters, U+0080 to U+009F, are written C2 80 to C2 9F in UTF-8, hence the test on
        // the second byte.
        const bool commande =
            (n == 1 && (premier < 0x20 || premier == 0x7F)) ||
            (n == 2 && premier == 0xC2 && static_cast<unsigned char>(texte[1]) < 0xA0);
        if (n != 0 && !commande) {
            montre += texte.substr(0, n);
            texte.remove_prefix(n);
            continue;
        }
        // A malformed sequence (n is 0) gives up one byte only, and reading resumes at the next. A
        // command character is escaped whole: C2 9B becomes "\xC2\x9B".
        for (std::size_t i = 0; i < std::max<std::size_t>(n, 1); ++i) {
            const auto o = static_cast<unsigned char>(texte[i]);
            montre += {'\\', 'x', chiffres[o >> 4], chiffres[o & 0xF]};
        }
        texte.remove_prefix(std::max<std::size_t>(n, 1));
    }
    return montre;
}

std::string Cite(std::string_view texte) {
    return "« " + Montrable(texte) + " »";
}

// Starts from a fresh result, so options collected before --help or --version are dropped.
LigneCommande Seule(LigneCommande::Suite suite) {
    LigneCommande c;
    c.Faire = suite;
    return c;
}

LigneCommande Erreur(std::string_view executable, const std::string& texte) {
    LigneCommande c;
    c.Faire = LigneCommande::Suite::Erreur;
    c.Erreur = std::string(executable) + " : " + texte + "\nEssayez « " + std::string(executable) +
               " --help » pour la liste des options.";
    return c;
}

LigneCommande EnTrop(std::string_view executable, std::string_view argument) {
    return Erreur(executable,
                  "argument en trop " + Cite(argument) + " : le programme n'en prend aucun.");
}

} // namespace

// Reads from left to right and returns at the first argument that settles the outcome: an unknown
// option before --help gives the error, after it the help.
LigneCommande LireLigneCommande(int argc, const char* const* argv, std::string_view executable,
                                std::span<const OptionTransmise> transmises) {
    LigneCommande lue;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Rien d'autre ne compte alors : ni ce qui précède ni ce qui suit.
        if (argument == "-h" || argument == "--help")
            return Seule(LigneCommande::Suite::Aide);
        if (argument == "-v" || argument == "--version")
            return Seule(LigneCommande::Suite::Version);
        if (argument == "--") {
            if (i + 1 < argc)
                return EnTrop(executable, argv[i + 1]);
            lue.FinOptions = true;
            return lue;
        }
        // An empty argument or a lone "-" counts as an extra argument. The size test also makes
        // argument[1] readable below.
        if (argument.size() < 2 || argument[0] != '-')
            return EnTrop(executable, argument);
        const std::string_view nom = argument.substr(argument[1] == '-' ? 2 : 1);
        // The first "=" cuts: "-style=a=b" gives the value "a=b", and "-style=" an empty one.
        const auto egal = nom.find('=');
        if (egal != std::string_view::npos) {
            if (!Trouver(transmises, nom.substr(0, egal), Ecrite::AvecEgal))
                return Erreur(executable, "option inconnue " + Cite(argument) + ".");
            lue.Transmises.push_back(
                {std::string(nom.substr(0, egal)), std::string(nom.substr(egal + 1))});
            continue;
        }
        // This search never returns Egal, so once Aucune is handled only Suivante remains.
        const std::optional<Valeur> prend = Trouver(transmises, nom, Ecrite::SansEgal);
        if (!prend)
            return Erreur(executable, "option inconnue " + Cite(argument) + ".");
        if (*prend == Valeur::Aucune) {
            lue.Transmises.push_back({std::string(nom), {}});
            continue;
        }
        if (i + 1 >= argc)
            return Erreur(executable, "l'option " + Cite(argument) + " attend une valeur.");
        // Steps over the value so that the loop does not read it as an option: in "-platform
        // --help", "--help" is the value and no help is shown.
        ++i;
        lue.Transmises.push_back({std::string(nom), argv[i]});
    }
    return lue;
}

// Each match replaces the previous one, so the last wins. The pointer aims into
// commande.Transmises and holds only while that list is alive and unchanged.
const std::string* ValeurTransmise(const LigneCommande& commande, std::string_view nom) {
    const std::string* valeur = nullptr;
    for (const OptionLue& option : commande.Transmises)
        if (option.Nom == nom)
            valeur = &option.Valeur;
    return valeur;
}

std::string TexteAide(std::string_view executable, std::string_view adresse, const Aide& a) {
    const std::string c(executable);
    std::string aide =
        "Usage : " + c +
        " [options]\n"
        "\n"
        "Velquin vous dit combien vous pouvez emprunter : vous tapez le taux brut\n"
        "annuel du marché, la mensualité que vous pouvez payer et la durée du prêt, en\n"
        "années ou en mois, et il affiche la somme que ces mensualités remboursent et le\n"
        "coût total des intérêts.\n"
        "\n"
        "Options :\n";
    // Both variants start their description at the same column as the --version line.
    aide += a.BarreOblique ? "  -h, --help, /?              Affiche cette aide et quitte.\n"
                           : "  -h, --help                  Affiche cette aide et quitte.\n";
    aide += "  -v, --version               Affiche la version et quitte.\n";
    // The paragraph brings its own line ends; without one, its blank line goes too.
    if (!a.OptionsTransmises.empty())
        aide += "\n" + std::string(a.OptionsTransmises);
    aide += "\n"
            "Les nombres s'écrivent à la française ou avec un point (« 4,5 », « 4.5 »,\n"
            "« 1 000,50 », « 2,5E-2 ») et une zone vide vaut 0.\n"
            "\n"
            "Codes de sortie : 0 fin normale, aide ou version ; 1 " +
            std::string(a.EchecLancement) +
            ",\n"
            "ou aide et version impossibles à écrire ; 2 erreur d'usage (option inconnue ou\n"
            "argument en trop).\n"
            "\n"
            "Pour écrire aux auteurs : " +
            std::string(adresse) + "\n";
    return aide;
}

// Shortcut for an edition that only supplies its options: the other fields of Aide keep their
// defaults.
std::string TexteAide(std::string_view executable, std::string_view adresse,
                      std::string_view optionsTransmises) {
    Aide aide;
    aide.OptionsTransmises = optionsTransmises;
    return TexteAide(executable, adresse, aide);
}
