// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/Reponses.h"

#include <array>
#include <doctest/doctest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr Identite Programme{"Velquin", "1.2.3.4", "velquin", "moi@exemple.fr"};

Commande Lire(std::vector<const char*> options) {
    options.insert(options.begin(), "velquin");
    return LireLigneCommande(int(options.size()), options.data(), "velquin");
}

// Une sortie et une erreur qui gardent ce qu'on leur écrit, ou refusent tout.
struct Flux {
    bool SortieRefuse = false;
    bool ErreurRefuse = false;
    std::string Sortie, Erreur;
    Ecrivain Ecrire() {
        return [this](bool surErreur, std::string_view texte) {
            if (surErreur ? ErreurRefuse : SortieRefuse)
                return false;
            (surErreur ? Erreur : Sortie) += texte;
            return true;
        };
    }
};

// Les caractères d'une ligne UTF-8 : les octets de suite ne comptent pas.
std::size_t Colonnes(std::string_view ligne) {
    std::size_t n = 0;
    for (const char c : ligne)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

} // namespace

TEST_CASE("ce que répond chaque ligne de commande, et son code") {
    struct Cas {
        const char* Nom;
        std::vector<const char*> Options;
        bool SortieRefuse;
        int Code;
        std::string_view Sortie; // le début attendu
        std::string_view Erreur;
    };
    // clang-format off
    const std::array cas{
        Cas{"--version",                 {"--version"}, false, 0, "Velquin 1.2.3.4\n", ""},
        Cas{"-v",                        {"-v"},        false, 0, "Velquin 1.2.3.4\n", ""},
        Cas{"--help",                    {"--help"},    false, 0, "Usage : velquin [options]\n", ""},
        Cas{"option inconnue",           {"--bogus"},   false, 2, "", "velquin : option inconnue « --bogus ».\n"},
        Cas{"argument en trop",          {"x"},         false, 2, "", "velquin : argument en trop « x »"},
        Cas{"version sur sortie pleine", {"-v"},        true,  1, "", "velquin : impossible d'écrire sur la sortie standard.\n"},
        Cas{"aide sur sortie fermée",    {"-h"},        true,  1, "", "velquin : impossible d'écrire sur la sortie standard.\n"},
        Cas{"erreur, sortie fermée",     {"--bogus"},   true,  2, "", "velquin : option inconnue"},
    };
    // clang-format on
    for (const Cas& c : cas) {
        CAPTURE(c.Nom);
        const auto reponse = Repondre(Lire(c.Options), Programme);
        REQUIRE(reponse);
        Flux flux;
        flux.SortieRefuse = c.SortieRefuse;
        CHECK(Rendre(*reponse, Programme, flux.Ecrire()) == c.Code);
        CAPTURE(flux.Sortie);
        CAPTURE(flux.Erreur);
        CHECK(flux.Sortie.starts_with(c.Sortie));
        CHECK(flux.Erreur.starts_with(c.Erreur));
        CHECK(flux.Sortie.empty() == c.Sortie.empty());
        CHECK(flux.Erreur.empty() == c.Erreur.empty());
    }
}

TEST_CASE("sans option décisive, rien à répondre : l'édition lance sa fenêtre") {
    CHECK_FALSE(Repondre(Lire({}), Programme));
    CHECK_FALSE(Repondre(Lire({"--"}), Programme));
}

TEST_CASE("ni sortie ni erreur : code 1, sans boucler") {
    const auto reponse = Repondre(Lire({"--version"}), Programme);
    REQUIRE(reponse);
    Flux flux{true, true, {}, {}};
    CHECK(Rendre(*reponse, Programme, flux.Ecrire()) == SortieEchec);
}

TEST_CASE("l'aide de chaque édition tient en 80 colonnes") {
    struct Cas {
        const char* Nom;
        Aide Edition;
        std::size_t Largeur; // la console de Windows passe à la ligne dès la 80e colonne
        std::string_view Present, Absent;
    };
    // clang-format off
    const std::array cas{
        Cas{"Linux",   {},                                                80, "1 aucun affichage disponible,\n", "/?"},
        Cas{"Windows", {{}, "lancement impossible", true},                79, "  -h, --help, /?              Affiche cette aide", "affichage"},
        Cas{"Qt",      {"Options de Qt :\n  -platform NOM    la plateforme\n"}, 80, "\n\nOptions de Qt :\n", "/?"},
    };
    // clang-format on
    for (const Cas& c : cas) {
        CAPTURE(c.Nom);
        const std::string aide =
            TexteAide("velquin", "une.adresse.assez.longue@exemple.fr", c.Edition);
        CAPTURE(aide);
        CHECK(aide.find(c.Present) != std::string::npos);
        CHECK(aide.find(c.Absent) == std::string::npos);
        std::size_t debut = 0;
        for (std::size_t fin = aide.find('\n'); fin != std::string::npos;
             debut = fin + 1, fin = aide.find('\n', debut)) {
            const std::string_view ligne = std::string_view(aide).substr(debut, fin - debut);
            CAPTURE(ligne);
            CHECK(Colonnes(ligne) <= c.Largeur);
        }
    }
}
