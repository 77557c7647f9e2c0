// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/ComportementForm1.h"

#include <doctest/doctest.h>
#include <functional>
#include <string_view>

namespace {

// Le premier exemple tapé, puis calculé.
ComportementForm1 PremierExemple() {
    ComportementForm1 f;
    f.Pret_Change("5");
    f.Montant_Change("1000");
    f.Duree_Change("20");
    f.Command1_Click();
    return f;
}

constexpr std::string_view SurVingtAns = "151 525,313";
constexpr std::string_view SurVingtMois = "19 151,108";

} // namespace

TEST_CASE("le premier exemple remplit les deux zones et l'annonce") {
    const ComportementForm1 f = PremierExemple();
    CHECK(f.Emprunt() == SurVingtAns);
    CHECK(f.Cout() == "88 474,687");
    CHECK(f.Annonce() ==
          "Je peux emprunter la somme de : 151 525,313 ; Coût total des intérêts : 88 474,687");
}

TEST_CASE("un refus s'annonce seul, sans intérêts") {
    ComportementForm1 f;
    f.Pret_Change("cinq");
    f.Command1_Click();
    CHECK(f.Emprunt() == "Taux illisible");
    CHECK(f.Cout().empty());
    CHECK(f.Annonce() == "Taux illisible");
}

TEST_CASE("chaque événement d'une entrée vide les résultats et tait l'annonce") {
    struct Cas {
        const char* nom;
        std::function<void(ComportementForm1&)> evenement;
    };
    // Même un texte qui ne change pas le nombre lu vide les résultats.
    const Cas cas[] = {
        {"taux retapé", [](ComportementForm1& f) { f.Pret_Change("5"); }},
        {"mensualité changée", [](ComportementForm1& f) { f.Montant_Change("1000,"); }},
        {"durée effacée", [](ComportementForm1& f) { f.Duree_Change(""); }},
        {"unité choisie dans la liste", [](ComportementForm1& f) { f.Multi_Click("Mois"); }},
        {"même unité rechoisie", [](ComportementForm1& f) { f.Multi_Click("Année"); }},
        {"champ de l'unité tapé", [](ComportementForm1& f) { f.Multi_Change("Anné"); }},
    };
    for (const Cas& c : cas) {
        CAPTURE(c.nom);
        ComportementForm1 f = PremierExemple();
        c.evenement(f);
        CHECK(f.Emprunt().empty());
        CHECK(f.Cout().empty());
        CHECK(f.Annonce().empty());
    }
}

TEST_CASE("le résultat compte l'unité que montre le champ") {
    struct Cas {
        const char* nom;
        std::string_view champ;
        std::string_view emprunt;
    };
    // clang-format off
    const Cas cas[] = {
        {"mois tapé", "Mois", SurVingtMois},
        {"minuscules", "mois", SurVingtMois},
        {"blancs autour", " \tMois\u00A0 ", SurVingtMois},
        {"insécable devant", "\u00A0Mois", SurVingtMois},
        {"tabulation derrière", "Mois\t", SurVingtMois},
        {"deux insécables de chaque côté", "\u00A0\u00A0Année\u00A0\u00A0", SurVingtAns},
        {"majuscule accentuée", "ANNÉE", SurVingtAns},
        {"année tapée", "année", SurVingtAns},
        {"sans accent", "Annee", "Unité illisible"},
        {"mot entamé", "Moi", "Unité illisible"},
        {"mot prolongé", "Moiss", "Unité illisible"},
        {"autre mot de même longueur", "Jour", "Unité illisible"},
        {"première lettre changée", "Bois", "Unité illisible"},
        {"dernière lettre changée", "Moit", "Unité illisible"},
        {"insécable seule", "\u00A0", "Unité illisible"},
        {"champ vidé", "", "Unité illisible"},
        {"blancs seuls", "  ", "Unité illisible"},
        {"blanc au milieu", "M ois", "Unité illisible"},
    };
    // clang-format on
    for (const Cas& c : cas) {
        CAPTURE(c.nom);
        ComportementForm1 f = PremierExemple();
        f.Multi_Change(c.champ);
        f.Command1_Click();
        CHECK(f.Emprunt() == c.emprunt);
        if (c.emprunt == "Unité illisible")
            CHECK(f.Cout().empty());
    }
}

TEST_CASE("un choix dans la liste efface une unité illisible") {
    ComportementForm1 f = PremierExemple();
    f.Multi_Change("Moi");
    f.Multi_Click("Mois");
    f.Command1_Click();
    CHECK(f.Emprunt() == SurVingtMois);
}

TEST_CASE("une unité choisie puis l'autre tapée : la tapée compte") {
    ComportementForm1 f = PremierExemple();
    f.Multi_Click("Mois");
    f.Multi_Change("Année");
    f.Command1_Click();
    CHECK(f.Emprunt() == SurVingtAns);
    CHECK(f.Calcul().MoisParUnite() == 12);
}
