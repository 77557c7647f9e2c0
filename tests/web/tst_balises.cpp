// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Le HTML que l'aile web écrit pour une fenêtre, et l'ordre de ses contrôles dans la page.
#include "forms/DispositionAbout.h"
#include "forms/DispositionForm1.h"
#include "forms/Empilement.h"
#include "web/runtime/Balises.h"
#include "web/runtime/Rangement.h"

#include <array>
#include <doctest/doctest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct CasTexte {
    const char* Nom;
    std::string_view Texte;
    std::string_view Attendu;
};

template <std::size_t N, std::size_t M>
std::vector<std::string_view> Noms(const Fenetre<N, M>& table) {
    std::vector<std::string_view> noms;
    for (const std::size_t rang : OrdreDeLecture(table.Controles, table.Tabulation))
        noms.push_back(table.Controles[rang].Nom);
    return noms;
}

} // namespace

TEST_CASE("un texte échappé se lit tel quel dans un contenu ou un attribut") {
    constexpr std::array cas{
        CasTexte{"vide", "", ""},
        CasTexte{"accents gardés", "Coût total des intérêts :", "Coût total des intérêts :"},
        CasTexte{"apostrophe", "Durée de l'emprunt", "Durée de l&#39;emprunt"},
        CasTexte{"esperluette d'abord", "&lt;", "&amp;lt;"},
        CasTexte{"balise", "<script>", "&lt;script&gt;"},
        CasTexte{"guillemets d'une famille", R"("Arial", "Velquin Sans")",
                 "&quot;Arial&quot;, &quot;Velquin Sans&quot;"},
        CasTexte{"blancs de tête", "   Vous", "   Vous"},
    };
    for (const CasTexte& c : cas) {
        CAPTURE(c.Nom);
        CHECK(Echapper(c.Texte) == c.Attendu);
    }
}

TEST_CASE("les balises : attributs puis style dans l'ouverture, contenu, fin") {
    SUBCASE("un contrôle placé") {
        Balises html;
        html.Ouvrir("div", "Form1_Label2")
            .Attribut("class", "controle")
            .Style("left", "16px")
            .Style("font-family", "\"Arial\"")
            .Texte("Taux du marché en % l'an")
            .Fermer("div");
        CHECK(html.Html() == "<div id=\"Form1_Label2\" class=\"controle\" data-style=\"left: 16px; "
                             "font-family: &quot;Arial&quot;; \">Taux du marché en % "
                             "l&#39;an</div>");
    }
    SUBCASE("une balise vide puis une autre, le style de la première à elle seule") {
        Balises html;
        html.Ouvrir("div").Ouvrir("input", "a").Style("top", "1px").Attribut("value", "");
        html.Ouvrir("span").Texte("x").Fermer("span").Fermer("div");
        CHECK(html.Html() ==
              "<div><input id=\"a\" value=\"\" data-style=\"top: 1px; \"><span>x</span></div>");
    }
    SUBCASE("sans identifiant ni contenu") {
        Balises html;
        html.Ouvrir("ul").Attribut("hidden", "").Fermer("ul");
        CHECK(html.Html() == "<ul hidden=\"\"></ul>");
    }
}

TEST_CASE("chaque zone nommée par l'étiquette qui la précède, et rien d'autre") {
    const auto& c = DispositionForm1::Table.Controles;
    struct Cas {
        const char* Nom;
        std::size_t Rang, Attendu;
    };
    constexpr std::size_t Aucune = DispositionForm1::Table.Controles.size();
    constexpr std::array cas{
        Cas{"Pret par Label2", 2, 1},
        Cas{"Montant par Label3", 4, 3},
        Cas{"Duree par Label4", 6, 5},
        Cas{"Emprunt par Label5", 10, 9},
        Cas{"Cout par Label7", 12, 11},
        Cas{"la liste ne l'est pas", 7, Aucune},
        Cas{"un bouton ne l'est pas", 8, Aucune},
        Cas{"une étiquette ne l'est pas", 1, Aucune},
        Cas{"la première ligne", 0, Aucune},
        Cas{"hors de la table", 99, Aucune},
    };
    for (const Cas& k : cas) {
        CAPTURE(k.Nom);
        CHECK(Nommante(c, k.Rang) == k.Attendu);
    }
}

TEST_CASE("l'ordre du document suit la tabulation, chaque zone derrière son étiquette") {
    SUBCASE("Form1") {
        CHECK(Noms(DispositionForm1::Table) ==
              std::vector<std::string_view>{"Label1", "Command1", "Label2", "Pret", "Label3",
                                            "Montant", "Label4", "Duree", "Multi", "Label5",
                                            "Emprunt", "Label7", "Cout", "Command2"});
    }
    SUBCASE("About : le lien n'est pas une zone, rien ne le précède") {
        CHECK(Noms(DispositionAbout::Table) ==
              std::vector<std::string_view>{"Picture1", "Label1", "Label2", "Label3", "Label4",
                                            "Label6", "CommandOK", "Label5"});
    }
    SUBCASE("un nom inconnu de la tabulation est sauté, chaque contrôle une fois") {
        using enum Genre;
        constexpr std::array<Controle, 3> table{{
            {"Label1", Etiquette, {0, 0, 1, 1}},
            {"Text1", Zone, {0, 0, 1, 1}, {}, {}, {}, {}, false, Alignement::Gauche, {}, "Label1"},
            {"Text2", Zone, {0, 0, 1, 1}},
        }};
        constexpr std::array<std::string_view, 4> tabulation{"Text2", "Absent", "Text1", "Text2"};
        std::vector<std::string_view> noms;
        for (const std::size_t rang : OrdreDeLecture(table, tabulation))
            noms.push_back(table[rang].Nom);
        CHECK(noms == std::vector<std::string_view>{"Text2", "Label1", "Text1"});
    }
}
