// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Les options de Qt, une par une, telles que la ligne de commande les laisse à Qt.
#include "qt/runtime/OptionsQt.h"
#include "runtime/LigneCommande.h"
#include "tests/runtime/OptionsLues.h"

#include <array>
#include <doctest/doctest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Suite = Commande::Suite;

// Puts a program name first, as main() would receive it, so the options start at index 1. The
// pointers borrow the strings of the caller's vector, which outlives the call. No null pointer
// closes argv: argc alone gives its length.
Commande Lire(const std::vector<std::string>& options) {
    std::vector<const char*> argv{"velquin"};
    for (const std::string& option : options)
        argv.push_back(option.c_str());
    return LireLigneCommande(int(argv.size()), argv.data(), "velquin", OptionsQt());
}

// Begins with a newline because it is glued to the first line of an error; the expected texts
// below can then omit it.
constexpr std::string_view Renvoi = "\nEssayez « velquin --help » pour la liste des options.";

// Where the value stands: nowhere, in the next argument, or in the same argument after an equals
// sign.
enum class Forme { Seule, Suivie, Egal };

// Ce que Qt 6 retire d'argv : QGuiApplication, QApplication, le greffon xcb, le débogueur QML.
struct OptionAttendue {
    // Without dashes; Essais() adds one or two. A name may appear twice, like style, when Qt takes
    // its value in both forms.
    const char* Nom;
    Forme Prend;
    // Empty for Forme::Seule, but never null, since Essais() turns it into a string whatever the
    // form.
    const char* Exemple; // une valeur plausible
};
// clang-format off
constexpr std::array Attendues{
    OptionAttendue{"platform",           Forme::Suivie, "offscreen"},
    OptionAttendue{"platformpluginpath", Forme::Suivie, "/usr/lib/qt6/plugins"},
    OptionAttendue{"platformtheme",      Forme::Suivie, "gtk3"},
    OptionAttendue{"plugin",             Forme::Suivie, "evdevtouch"},
    OptionAttendue{"qwindowgeometry",    Forme::Suivie, "700x319+0+0"},
    OptionAttendue{"geometry",           Forme::Suivie, "700x319+0+0"},
    OptionAttendue{"qwindowtitle",       Forme::Suivie, "Essai"},
    OptionAttendue{"title",              Forme::Suivie, "Essai"},
    OptionAttendue{"qwindowicon",        Forme::Suivie, "icone.png"},
    OptionAttendue{"icon",               Forme::Suivie, "icone.png"},
    OptionAttendue{"session",            Forme::Suivie, "1234"},
    OptionAttendue{"style",              Forme::Suivie, "Fusion"},
    OptionAttendue{"stylesheet",         Forme::Suivie, "sombre.qss"},
    OptionAttendue{"display",            Forme::Suivie, ":3"},
    OptionAttendue{"name",               Forme::Suivie, "velquin-essai"},
    OptionAttendue{"visual",             Forme::Suivie, "0x21"},
    OptionAttendue{"reverse",            Forme::Seule,  ""},
    OptionAttendue{"testability",        Forme::Seule,  ""},
    OptionAttendue{"widgetcount",        Forme::Seule,  ""},
    OptionAttendue{"nograb",             Forme::Seule,  ""},
    OptionAttendue{"dograb",             Forme::Seule,  ""},
    OptionAttendue{"style",              Forme::Egal,   "Fusion"},
    OptionAttendue{"stylesheet",         Forme::Egal,   "sombre.qss"},
    OptionAttendue{"qmljsdebugger",      Forme::Egal,   "port:3768,block"},
};
// clang-format on

struct Essai {
    // Without the program name, which Lire() and Ligne() each add.
    std::vector<std::string> Arguments;
    Suite Faire;
    std::string Erreur; // la première ligne, mot pour mot
    // In command-line order, names stripped of their dashes; empty when an error is expected.
    std::vector<OptionLue> Pris;
};

// Rebuilds the command as typed, for example "velquin -style Fusion", to name a subcase.
std::string Ligne(const Essai& essai) {
    std::string ligne = "velquin";
    for (const std::string& argument : essai.Arguments)
        ligne += " " + argument;
    return ligne;
}

void Verifier(const Essai& essai) {
    const Commande lue = Lire(essai.Arguments);
    CHECK(lue.Faire == essai.Faire);
    // An empty Erreur demands no message at all, not even the pointer to --help; otherwise that
    // pointer is appended before comparing.
    CHECK(lue.Erreur == (essai.Erreur.empty() ? "" : essai.Erreur + std::string(Renvoi)));
    // Checked on errors as well: a rejected command must pass nothing on to Qt, even if some of
    // its options were valid.
    CHECK(lue.Transmises == essai.Pris);
}

// Avec sa valeur (un tiret ou deux), et sans : une option à valeur la réclame, une option
// seule ne prend pas l'argument qui la suit, une forme « = » n'existe qu'avec son « = ».
std::vector<Essai> Essais(const OptionAttendue& o) {
    const std::string nom = o.Nom, exemple = o.Exemple;
    // Shared by the forms with a value: -platform offscreen and --platform offscreen must both
    // yield the pair platform, offscreen, so the number of dashes leaves no trace.
    const std::vector<OptionLue> avec{{nom, exemple}};
    switch (o.Prend) {
    case Forme::Suivie:
        return {{{"-" + nom, exemple}, Suite::Lancer, "", avec},
                {{"--" + nom, exemple}, Suite::Lancer, "", avec},
                {{"-" + nom},
                 Suite::Erreur,
                 "velquin : l'option « -" + nom + " » attend une valeur.",
                 {}}};
    case Forme::Seule:
        // In the last of these cases the option itself is valid, but "valeur" is left over and the
        // whole command is refused.
        return {{{"-" + nom}, Suite::Lancer, "", {{nom, ""}}},
                {{"--" + nom}, Suite::Lancer, "", {{nom, ""}}},
                {{"-" + nom, "valeur"},
                 Suite::Erreur,
                 "velquin : argument en trop « valeur » : le programme n'en prend aucun.",
                 {}}};
    case Forme::Egal:
        // An equals sign with nothing behind it is accepted and gives an empty value: -style=
        // yields style with "". Without the sign, -styleFusion is a single unknown word.
        return {{{"-" + nom + "=" + exemple}, Suite::Lancer, "", avec},
                {{"--" + nom + "=" + exemple}, Suite::Lancer, "", avec},
                {{"-" + nom + "="}, Suite::Lancer, "", {{nom, ""}}},
                {{"-" + nom + exemple},
                 Suite::Erreur,
                 "velquin : option inconnue « -" + nom + exemple + " ».",
                 {}}};
    }
    // Each form returns above; this line serves only a value outside the enumeration.
    return {};
}

} // namespace

TEST_CASE("chaque option de Qt, avec et sans sa valeur") {
    // With 16 options followed by a value and 5 alone, at three cases each, and 3 with an equals
    // sign, at four, this makes 75 subcases.
    for (const OptionAttendue& option : Attendues)
        for (const Essai& essai : Essais(option)) {
            const std::string ligne = Ligne(essai);
            // doctest tells subcases apart by name, file and line, and re-enters the test case to
            // reach each one. The last two are the same throughout the loop, so the command lines
            // must all differ.
            SUBCASE(ligne.c_str()) {
                Verifier(essai);
            }
        }
}

// Covers what single options cannot show: the order kept across several, and a value taken even
// when it starts with a dash. In "-title -reverse -reverse", the first -reverse becomes the title
// and only the second is the option.
TEST_CASE("ce que chaque option a pris, à la suite") {
    // clang-format off
    const std::array<std::pair<const char*, Essai>, 4> essais{{
        {"options seules à la suite", {{"-reverse", "-widgetcount", "-nograb", "-dograb", "-testability"}, Suite::Lancer, "",
                                       {{"reverse", ""}, {"widgetcount", ""}, {"nograb", ""}, {"dograb", ""}, {"testability", ""}}}},
        {"géométrie et titre",        {{"-qwindowgeometry", "700x319+0+0", "-qwindowtitle", "Essai"}, Suite::Lancer, "",
                                       {{"qwindowgeometry", "700x319+0+0"}, {"qwindowtitle", "Essai"}}}},
        {"une valeur qui ressemble à une option", {{"-title", "-reverse", "-reverse"}, Suite::Lancer, "",
                                       {{"title", "-reverse"}, {"reverse", ""}}}},
        {"-qmljsdebugger sans = n'est pas de Qt", {{"-qmljsdebugger", "port:3768"}, Suite::Erreur,
                                       "velquin : option inconnue « -qmljsdebugger ».", {}}},
    }};
    // clang-format on
    for (const auto& [nom, essai] : essais)
        SUBCASE(nom) {
            // The same check as for single options, with the expectations written by hand instead
            // of being derived by Essais().
            Verifier(essai);
        }
}
