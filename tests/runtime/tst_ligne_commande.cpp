// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/LigneCommande.h"
#include "tests/runtime/OptionsLues.h"

#include <array>
#include <doctest/doctest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Suite = LigneCommande::Suite;
using V = OptionTransmise::Valeur;

// Une liste comme celle qu'une boîte à outils fournit : chaque façon de prendre une valeur,
// et un nom (« style ») qui en a deux.
constexpr std::array Transmises{
    OptionTransmise{"platform", V::Suivante},
    OptionTransmise{"display", V::Suivante},
    OptionTransmise{"qwindowtitle", V::Suivante},
    OptionTransmise{"style", V::Suivante},
    OptionTransmise{"style", V::Egal},
    OptionTransmise{"reverse", V::Aucune},
    OptionTransmise{"widgetcount", V::Aucune},
    OptionTransmise{"nograb", V::Aucune},
};

// Runs the real reader on a list of arguments, adding the program name that argv[0] holds in a
// real launch. An empty liste stands for an edition that passes no option on to a toolkit.
LigneCommande Lire(const std::vector<const char*>& options,
                   std::span<const OptionTransmise> liste) {
    // No null pointer closes this array, so the count given to LireLigneCommande is the only mark
    // of its end.
    std::vector<const char*> argv{"velquin"};
    argv.insert(argv.end(), options.begin(), options.end());
    return LireLigneCommande(int(argv.size()), argv.data(), "velquin", liste);
}

// Second line shared by all the error messages. Verifier appends it, so each row gives only the
// first line; the leading line break separates the two.
constexpr std::string_view Renvoi = "\nEssayez « velquin --help » pour la liste des options.";

// One command line and what must come of it. Pris and FinOptions differ from their defaults only
// in rows that expect Lancer: in « -reverse --nimportequoi », reverse comes before the error, yet
// the result must carry no option. The same holds for « -platform xcb --version ».
struct Cas {
    // Also the name of the subcase, so it must be unique within its table.
    const char* Nom;
    std::vector<const char*> Arguments;
    Suite Faire;
    std::string Erreur; // la première ligne du message, mot pour mot
    // In the order of the command line, names without their dashes. An option that takes no value
    // is kept with an empty one, as in {"reverse", ""}.
    std::vector<OptionLue> Pris = {};
    // True when « -- » was read as the end of the options. After -qwindowtitle it is the value of
    // that option and this stays false.
    bool FinOptions = false;
};

// The argument is quoted whole and with the dashes as typed, « = » part included: -platform=xcb is
// reported in full, because platform has no form with an equals sign. Bytes that cannot be shown
// must be given here in their escaped form.
std::string Inconnue(std::string_view option) {
    return "velquin : option inconnue « " + std::string(option) + " ».";
}
// The argument is expected as the message displays it. Valid UTF-8 is kept, while control
// characters and bytes outside a valid sequence become \xNN, one by one: "\xC3(" gives \xC3
// followed by an untouched parenthesis. U+0085 is well formed but a control, so both its bytes are
// escaped; U+00A0, just as well formed, stays. This keeps a terminal command such as "\x1B[2J"
// from acting when the message is printed.
std::string EnTrop(std::string_view argument) {
    return "velquin : argument en trop « " + std::string(argument) +
           " » : le programme n'en prend aucun.";
}
// Needed only when the option is the last argument. Otherwise whatever follows is its value, even
// if it looks like an option: « -qwindowtitle --help » sets the title to "--help" and shows no
// help.
std::string SansValeur(std::string_view option) {
    return "velquin : l'option « " + std::string(option) + " » attend une valeur.";
}

// Compares every part of the result, so that a row also fails when something extra was kept, such
// as an option left over after an error.
void Verifier(const Cas& cas, std::span<const OptionTransmise> liste) {
    // Quotes around each argument make an empty one visible in a failure report.
    std::string arguments;
    for (const char* argument : cas.Arguments)
        arguments += "« " + std::string(argument) + " » ";
    CAPTURE(arguments);
    const LigneCommande lue = Lire(cas.Arguments, liste);
    CHECK(lue.Faire == cas.Faire);
    // An error must match in full, both lines. In the other cases the message has to be empty, so
    // a run that goes on never carries one.
    if (cas.Faire == Suite::Erreur)
        CHECK(lue.Erreur == cas.Erreur + std::string(Renvoi));
    else
        CHECK(lue.Erreur.empty());
    CHECK(lue.Transmises == cas.Pris);
    CHECK(lue.FinOptions == cas.FinOptions);
}

} // namespace

// Arguments are read from left to right and the first that settles the outcome wins: « --help
// --nimportequoi » gives Aide, the reverse order gives Erreur. One or two dashes are equal for the
// transmitted options but not for the program's own, so -help and --h are unknown. With an equals
// sign the name stops at the first one: -style=a=b gives "a=b". The UTF-8 rows sit on both sides
// of each limit: E0 A0 80 (U+0800) is kept, E0 9F BF, an overlong form, is escaped; F4 8F BF BF
// (U+10FFFF) is kept, F4 90 80 80 is not.
TEST_CASE("lire la ligne de commande") {
    // clang-format off
    const std::array cas{
        Cas{"rien",                           {},                                Suite::Lancer, ""},
        Cas{"-h",                             {"-h"},                            Suite::Aide, ""},
        Cas{"--help",                         {"--help"},                        Suite::Aide, ""},
        Cas{"-v",                             {"-v"},                            Suite::Version, ""},
        Cas{"--version",                      {"--version"},                     Suite::Version, ""},
        Cas{"--nimportequoi",                 {"--nimportequoi"},                Suite::Erreur, Inconnue("--nimportequoi")},
        Cas{"-x : deux octets, option",       {"-x"},                            Suite::Erreur, Inconnue("-x")},
        Cas{"- : un octet, argument",         {"-"},                             Suite::Erreur, EnTrop("-")},
        Cas{"x : un octet, argument",         {"x"},                             Suite::Erreur, EnTrop("x")},
        Cas{"argument vide",                  {""},                              Suite::Erreur, EnTrop("")},
        Cas{"argument en trop",               {"fichier.txt"},                   Suite::Erreur, EnTrop("fichier.txt")},
        Cas{"-help n'est pas --help",         {"-help"},                         Suite::Erreur, Inconnue("-help")},
        Cas{"--h n'est pas -h",               {"--h"},                           Suite::Erreur, Inconnue("--h")},
        Cas{"l'aide d'abord, puis l'erreur",  {"--help", "--nimportequoi"},      Suite::Aide, ""},
        Cas{"l'erreur d'abord, puis l'aide",  {"--nimportequoi", "--help"},      Suite::Erreur, Inconnue("--nimportequoi")},
        Cas{"-- seul : comme rien",           {"--"},                            Suite::Lancer, "", {}, true},
        Cas{"-- puis -x",                     {"--", "-x"},                      Suite::Erreur, EnTrop("-x")},
        Cas{"-- puis --help",                 {"--", "--help"},                  Suite::Erreur, EnTrop("--help")},
        Cas{"-- puis un argument",            {"--", "fichier.txt", "-x"},       Suite::Erreur, EnTrop("fichier.txt")},
        Cas{"option transmise puis --",       {"-reverse", "--"},                Suite::Lancer, "", {{"reverse", ""}}, true},
        Cas{"-- comme valeur",                {"-qwindowtitle", "--"},           Suite::Lancer, "", {{"qwindowtitle", "--"}}},
        Cas{"-platform offscreen",            {"-platform", "offscreen"},        Suite::Lancer, "", {{"platform", "offscreen"}}},
        Cas{"--platform offscreen",           {"--platform", "offscreen"},       Suite::Lancer, "", {{"platform", "offscreen"}}},
        Cas{"-platform sans valeur",          {"-platform"},                     Suite::Erreur, SansValeur("-platform")},
        Cas{"--platform sans valeur",         {"--platform"},                    Suite::Erreur, SansValeur("--platform")},
        Cas{"-platform=xcb : pas de forme =", {"-platform=xcb"},                 Suite::Erreur, Inconnue("-platform=xcb")},
        Cas{"-reverse=1 : pas de forme =",    {"-reverse=1"},                    Suite::Erreur, Inconnue("-reverse=1")},
        Cas{"-=x : un nom vide",               {"-=x"},                           Suite::Erreur, Inconnue("-=x")},
        Cas{"la valeur n'est pas lue",        {"-qwindowtitle", "--help"},       Suite::Lancer, "", {{"qwindowtitle", "--help"}}},
        Cas{"la valeur n'est pas en trop",    {"-style", "Fusion"},              Suite::Lancer, "", {{"style", "Fusion"}}},
        Cas{"-style=Fusion",                  {"-style=Fusion"},                 Suite::Lancer, "", {{"style", "Fusion"}}},
        Cas{"--style=Fusion",                 {"--style=Fusion"},                Suite::Lancer, "", {{"style", "Fusion"}}},
        Cas{"-style= : valeur vide",          {"-style="},                       Suite::Lancer, "", {{"style", ""}}},
        Cas{"-style=a=b : le premier =",      {"-style=a=b"},                    Suite::Lancer, "", {{"style", "a=b"}}},
        Cas{"options sans valeur",            {"-reverse", "-widgetcount", "-nograb"}, Suite::Lancer, "", {{"reverse", ""}, {"widgetcount", ""}, {"nograb", ""}}},
        Cas{"option sans valeur puis argument", {"-reverse", "droite"},          Suite::Erreur, EnTrop("droite")},
        Cas{"-display :3",                    {"-display", ":3"},                Suite::Lancer, "", {{"display", ":3"}}},
        Cas{"option transmise puis inconnue", {"-reverse", "--nimportequoi"},    Suite::Erreur, Inconnue("--nimportequoi")},
        Cas{"option transmise puis version",  {"-platform", "xcb", "--version"}, Suite::Version, ""},
        Cas{"UTF-8 gardé",                    {"café-€-😀"},                      Suite::Erreur, EnTrop("café-€-😀")},
        Cas{"octet Latin-1 échappé",          {"caf\xE9"},                       Suite::Erreur, EnTrop(R"(caf\xE9)")},
        Cas{"option au nom tronqué",          {"--caf\xC3"},                     Suite::Erreur, Inconnue(R"(--caf\xC3)")},
        Cas{"option = au nom invalide",       {"-\xFF=x"},                       Suite::Erreur, Inconnue(R"(-\xFF=x)")},
        Cas{"octet de suite seul",            {"a\x80" "b"},                        Suite::Erreur, EnTrop(R"(a\x80b)")},
        Cas{"forme trop longue de « / »",     {"\xC0\xAF"},                      Suite::Erreur, EnTrop(R"(\xC0\xAF)")},
        Cas{"substitut UTF-16",               {"\xED\xA0\x80"},                  Suite::Erreur, EnTrop(R"(\xED\xA0\x80)")},
        Cas{"au-delà de U+10FFFF",            {"\xF4\x90\x80\x80"},              Suite::Erreur, EnTrop(R"(\xF4\x90\x80\x80)")},
        Cas{"séquence coupée, puis ASCII",    {"\xE2\x82x"},                     Suite::Erreur, EnTrop(R"(\xE2\x82x)")},
        Cas{"commande de terminal",           {"\x1B[2J\x07"},                   Suite::Erreur, EnTrop(R"(\x1B[2J\x07)")},
        Cas{"fin de ligne, DEL",              {"a\nb\x7F"},                      Suite::Erreur, EnTrop(R"(a\x0Ab\x7F)")},
        Cas{"commande C1 (U+0085)",           {"\xC2\x85"},                      Suite::Erreur, EnTrop(R"(\xC2\x85)")},
        Cas{"espace insécable gardé",         {"\xC2\xA0"},                      Suite::Erreur, EnTrop("\xC2\xA0")},
        Cas{"espace gardé",                   {"a b"},                           Suite::Erreur, EnTrop("a b")},
        Cas{"deuxième octet au plus bas (À)", {"\xC3\x80"},                      Suite::Erreur, EnTrop("\xC3\x80")},
        Cas{"deuxième octet sous la suite",   {"\xC3("},                         Suite::Erreur, EnTrop(R"(\xC3()")},
        Cas{"dernier à deux octets, U+07FF",  {"\xDF\xBF"},                      Suite::Erreur, EnTrop("\xDF\xBF")},
        Cas{"premier à trois octets, U+0800", {"\xE0\xA0\x80"},                  Suite::Erreur, EnTrop("\xE0\xA0\x80")},
        Cas{"forme trop longue à trois",      {"\xE0\x9F\xBF"},                  Suite::Erreur, EnTrop(R"(\xE0\x9F\xBF)")},
        Cas{"dernier à trois octets, U+FFFD", {"\xEF\xBF\xBD"},                  Suite::Erreur, EnTrop("\xEF\xBF\xBD")},
        Cas{"dernier avant les substituts",   {"\xED\x9F\xBF"},                  Suite::Erreur, EnTrop("\xED\x9F\xBF")},
        Cas{"premier à quatre octets",        {"\xF0\x90\x80\x80"},              Suite::Erreur, EnTrop("\xF0\x90\x80\x80")},
        Cas{"forme trop longue à quatre",     {"\xF0\x8F\xBF\xBF"},              Suite::Erreur, EnTrop(R"(\xF0\x8F\xBF\xBF)")},
        Cas{"quatre octets après U+3FFFF",    {"\xF1\x80\x80\x80"},              Suite::Erreur, EnTrop("\xF1\x80\x80\x80")},
        Cas{"U+10FFFF, le dernier",           {"\xF4\x8F\xBF\xBF"},              Suite::Erreur, EnTrop("\xF4\x8F\xBF\xBF")},
        Cas{"F5 n'ouvre rien",                {"\xF5\x80\x80\x80"},              Suite::Erreur, EnTrop(R"(\xF5\x80\x80\x80)")},
        Cas{"après --, échappé aussi",        {"--", "\xE9"},                     Suite::Erreur, EnTrop(R"(\xE9)")},
    };
    // clang-format on
    for (const Cas& c : cas)
        SUBCASE(c.Nom) {
            // doctest runs the test case again for each subcase and tells those of this loop apart
            // by name alone, since they share one line. Two rows with the same name would count as
            // one.
            Verifier(c, Transmises);
        }
}

// L'édition sans boîte à outils qui relise argv : ces options n'ont pas de sens.
TEST_CASE("sans options transmises, ce sont des erreurs d'usage") {
    // clang-format off
    const std::array cas{
        Cas{"rien",           {},                          Suite::Lancer, ""},
        Cas{"--",             {"--"},                      Suite::Lancer, "", {}, true},
        Cas{"--help",         {"--help"},                  Suite::Aide, ""},
        Cas{"-platform xcb",  {"-platform", "xcb"},        Suite::Erreur, Inconnue("-platform")},
        Cas{"-reverse",       {"-reverse"},                Suite::Erreur, Inconnue("-reverse")},
        Cas{"-style=Fusion",  {"-style=Fusion"},           Suite::Erreur, Inconnue("-style=Fusion")},
    };
    // clang-format on
    for (const Cas& c : cas)
        SUBCASE(c.Nom) {
            // With an empty list, -platform is unknown and reading stops there; « xcb » is never
            // reported as an extra argument. The program's own options and « -- » work as before.
            Verifier(c, {});
        }
}

// Repeating an option is no error: platform is given as "a", then as "c", and the later one is
// returned. The options read in between do not disturb this.
TEST_CASE("la valeur transmise est la dernière donnée") {
    const LigneCommande lue =
        Lire({"-platform", "a", "-display", ":1", "-style=b", "-platform", "c"}, Transmises);
    // REQUIRE ends the test here on a null pointer, which the next line would otherwise
    // dereference.
    REQUIRE(ValeurTransmise(lue, "platform"));
    CHECK(*ValeurTransmise(lue, "platform") == "c");
    REQUIRE(ValeurTransmise(lue, "style"));
    // The form with an equals sign is found under the same name as the form with a separate value.
    CHECK(*ValeurTransmise(lue, "style") == "b");
    // Being in the list of accepted options is not enough: the pointer is null until the option is
    // really given.
    CHECK(ValeurTransmise(lue, "reverse") == nullptr);
    const LigneCommande vide = Lire({"-platform", ""}, Transmises);
    REQUIRE(ValeurTransmise(vide, "platform"));
    // An option given with an empty value yields a valid pointer to an empty text. Callers can
    // thus tell « given but empty » from « not given », which is the null pointer above.
    CHECK(ValeurTransmise(vide, "platform")->empty());
}

// Looks for fragments instead of comparing the whole text, so the remaining wording can change
// freely. Fragments that contain a line break also fix where the text wraps: the sentence on
// numbers must break after « 4.5 », and moving that break fails the row even if no word changes.
TEST_CASE("l'aide") {
    const std::string aide = TexteAide("velquin", "moi@exemple.fr");
    // clang-format off
    const std::array<std::pair<const char*, std::string_view>, 8> lignes{{
        {"usage",               "Usage : velquin [options]\n"},
        {"-h, --help",          "\n  -h, --help                  Affiche cette aide et quitte.\n"},
        {"-v, --version",       "\n  -v, --version               Affiche la version et quitte.\n"},
        {"ce que fait Velquin", "Velquin vous dit combien vous pouvez emprunter"},
        {"la lecture",          "(« 4,5 », « 4.5 »,\n« 1 000,50 », « 2,5E-2 ») et une zone vide vaut 0.\n"},
        {"codes de sortie",     "0 fin normale, aide ou version ; 1 aucun affichage disponible,\n"},
        {"usage, code 2",       "; 2 erreur d'usage (option inconnue ou\nargument en trop).\n"},
        {"où écrire",           "\nPour écrire aux auteurs : moi@exemple.fr\n"},
    }};
    // clang-format on
    for (const auto& [nom, ligne] : lignes)
        SUBCASE(nom) {
            // find() alone would report only a position, so the full text is attached to the
            // failure.
            CAPTURE(aide);
            CHECK(aide.find(ligne) != std::string::npos);
        }
    SUBCASE("l'adresse finit le texte") {
        // The line break is part of the check: the text must end with exactly one after the
        // address, with nothing behind it.
        CHECK(aide.ends_with("moi@exemple.fr\n"));
    }
    SUBCASE("le paragraphe des options transmises, entre deux lignes vides") {
        const std::string avec = TexteAide("velquin", "moi@exemple.fr", "Autres options :\n");
        // Without the third argument, one blank line separates the options from the paragraph on
        // numbers, so an absent paragraph must not leave a second one.
        CHECK(aide.find("et quitte.\n\nLes nombres") != std::string::npos);
        // The paragraph brings its own final line break. TexteAide adds the blank line before it
        // and the one after it, so a caller should not add them.
        CHECK(avec.find("et quitte.\n\nAutres options :\n\nLes nombres") != std::string::npos);
    }
}
