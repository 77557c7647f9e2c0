// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/LigneCommande.h"

#include <array>

namespace {

// Les options que QCoreApplication, QGuiApplication, QApplication et le greffon xcb retirent
// d'argv ; Qt accepte aussi chacune avec deux tirets.
struct OptionQt {
    std::string_view Nom;
    bool AvecValeur;
};
// clang-format off
constexpr std::array OptionsQt{
    OptionQt{"platform", true},       OptionQt{"platformpluginpath", true},
    OptionQt{"platformtheme", true},  OptionQt{"plugin", true},
    OptionQt{"qwindowgeometry", true}, OptionQt{"geometry", true},
    OptionQt{"qwindowtitle", true},   OptionQt{"title", true},
    OptionQt{"qwindowicon", true},    OptionQt{"icon", true},
    OptionQt{"session", true},        OptionQt{"style", true},
    OptionQt{"stylesheet", true},     OptionQt{"display", true},
    OptionQt{"name", true},           OptionQt{"visual", true},
    OptionQt{"reverse", false},       OptionQt{"testability", false},
    OptionQt{"widgetcount", false},   OptionQt{"nograb", false},
    OptionQt{"dograb", false},
};
// clang-format on

// Les formes « -style=Fusion », « -stylesheet=… », « -qmljsdebugger=… ».
constexpr std::array PrefixesQt{std::string_view{"style="}, std::string_view{"stylesheet="},
                                std::string_view{"qmljsdebugger="}};

const OptionQt* TrouverOptionQt(std::string_view nom) {
    for (const OptionQt& option : OptionsQt)
        if (option.Nom == nom)
            return &option;
    return nullptr;
}

bool PrefixeQt(std::string_view nom) {
    for (std::string_view prefixe : PrefixesQt)
        if (nom.starts_with(prefixe))
            return true;
    return false;
}

Commande Erreur(std::string_view commande, const std::string& texte) {
    Commande c;
    c.Faire = Commande::Suite::Erreur;
    c.Erreur = std::string(commande) + " : " + texte + "\nEssayez « " + std::string(commande) +
               " --help » pour la liste des options.";
    return c;
}

} // namespace

Commande LireLigneCommande(int argc, const char* const* argv, std::string_view commande) {
    Commande lue;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            lue.Faire = Commande::Suite::Aide;
            return lue;
        }
        if (argument == "-v" || argument == "--version") {
            lue.Faire = Commande::Suite::Version;
            return lue;
        }
        if (argument.size() < 2 || argument[0] != '-')
            return Erreur(commande, "argument en trop « " + std::string(argument) +
                                        " » : le programme n'en prend aucun.");
        std::string_view nom = argument.substr(argument[1] == '-' ? 2 : 1);
        if (PrefixeQt(nom))
            continue;
        const OptionQt* option = TrouverOptionQt(nom);
        if (!option)
            return Erreur(commande, "option inconnue « " + std::string(argument) + " ».");
        if (!option->AvecValeur)
            continue;
        if (i + 1 >= argc)
            return Erreur(commande,
                          "l'option « " + std::string(argument) + " » attend une valeur.");
        ++i;
        if (nom == "platform")
            lue.PlateformeChoisie = true;
        else if (nom == "display")
            lue.Ecran = argv[i];
    }
    return lue;
}

std::string TexteAide(std::string_view commande, std::string_view adresse) {
    const std::string c(commande);
    return "Usage : " + c +
           " [options]\n"
           "\n"
           "Velquin vous dit combien vous pouvez emprunter : vous tapez le taux brut annuel du\n"
           "marché, la mensualité que vous pouvez payer et la durée du prêt, en années ou en "
           "mois,\n"
           "et il affiche la somme que ces mensualités remboursent et le coût total des intérêts.\n"
           "\n"
           "Options :\n"
           "  -h, --help                  Affiche cette aide et quitte.\n"
           "  -v, --version               Affiche la version et quitte.\n"
           "\n"
           "Options standard de Qt, transmises à Qt :\n"
           "  -platform NOM               Plateforme d'affichage (xcb, wayland, offscreen…).\n"
           "  -style NOM                  Style des contrôles (Fusion…).\n"
           "  -reverse                    Disposition de droite à gauche.\n"
           "  -qwindowgeometry GÉOMÉTRIE  Taille et position de la fenêtre (700x319+0+0).\n"
           "  -display ÉCRAN              Écran X11 à utiliser (:0…).\n"
           "et les autres options que Qt documente.\n"
           "\n"
           "Les nombres s'écrivent à la française ou avec un point (« 4,5 », « 4.5 »,\n"
           "« 1 000,50 », « 2,5E-2 ») et une zone vide vaut 0.\n"
           "\n"
           "Codes de sortie : 0 fin normale, aide ou version ; 1 aucun affichage disponible ;\n"
           "2 erreur d'usage (option inconnue ou argument en trop).\n"
           "\n"
           "Pour écrire aux auteurs : " +
           std::string(adresse) + "\n";
}
