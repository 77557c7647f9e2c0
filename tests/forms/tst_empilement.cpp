// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Les fenêtres remises en lignes sur un écran étroit, ou pour un texte plus grand : la règle que
// toutes les ailes dessinent, mesurée ici sans aucune d'elles.
#include "forms/DispositionAbout.h"
#include "forms/DispositionForm1.h"
#include "forms/Empilement.h"

#include <algorithm>
#include <array>
#include <doctest/doctest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Runs Disposer on the two window tables and checks its choice between the fixed table and a
// stack, then the geometry of the stack. Widths mostly start as CSS pixels, become twips through
// Px and enter a Contraintes with the text scale, the target size and a flag for overflowing text.
// Exact row lists, read back as names through Lignes, pin a few widths, while VerifierEmpilement
// checks general properties over a wide sweep. Each layout is computed afresh, so the cases share
// no changing state.
constexpr int Px = 15; // twips le pixel CSS

// Les lignes d'empilement, chacune par les noms de ses contrôles.
template <std::size_t N, std::size_t M>
std::vector<std::vector<std::string_view>> Lignes(const Fenetre<N, M>& table,
                                                  const DispositionChoisie& d) {
    std::vector<std::vector<std::string_view>> lignes;
    for (const Place& p : d.Places) {
        // Rows are created as their numbers appear. A skipped number would leave an empty row in
        // the list and make the comparison with the expected rows fail.
        if (lignes.size() <= static_cast<std::size_t>(p.Ligne))
            lignes.resize(static_cast<std::size_t>(p.Ligne) + 1);
        lignes[static_cast<std::size_t>(p.Ligne)].push_back(table.Controles[p.Rang].Nom);
    }
    return lignes;
}

// Labels and images are exempt from the minimum target size; the other kinds must reach k.Cible.
bool EstCible(Genre g) {
    return g != Genre::Etiquette && g != Genre::Image;
}

// Ce que toute disposition empilée doit tenir, quelle que soit la largeur.
template <std::size_t N, std::size_t M>
void VerifierEmpilement(const Fenetre<N, M>& table, const Contraintes& k) {
    const DispositionChoisie d = Disposer(table, k);
    // The checks below make sense only for a stack, so the test case stops here otherwise: callers
    // must pass constraints that force one.
    REQUIRE(d.Empilee);
    CHECK(d.Client.Largeur == k.Largeur);
    // Chaque contrôle une fois, dans l'ordre de lecture.
    std::vector<std::size_t> rangs;
    rangs.reserve(d.Places.size());
    for (const Place& p : d.Places)
        rangs.push_back(p.Rang);
    CHECK(rangs == OrdreDeLecture(table.Controles, table.Tabulation));
    // Width left between the two side margins. It caps the minimum widths below, since a control
    // that would be wider than the screen allows has to shrink to it.
    const int place = k.Largeur - 2 * MargeEmpilee;
    for (std::size_t i = 0; i < d.Places.size(); ++i) {
        const Place& p = d.Places[i];
        const Controle& c = table.Controles[p.Rang];
        CAPTURE(std::string(c.Nom));
        CHECK(p.Cadre.Gauche >= MargeEmpilee);
        CHECK(p.Cadre.Gauche + p.Cadre.Largeur <= k.Largeur - MargeEmpilee);
        CHECK(p.Cadre.Haut >= MargeEmpilee);
        CHECK(p.Cadre.Haut + p.Cadre.Hauteur <= d.Client.Hauteur - MargeEmpilee);
        // Le texte garde au moins sa place de table, agrandie comme lui, tant que l'écran l'a.
        if (c.Sorte == Genre::Image) {
            // An image ignores k.Texte: its frame stays that of the table even when the text is
            // four times larger.
            CHECK(p.Cadre.Largeur == c.Cadre.Largeur);
            CHECK(p.Cadre.Hauteur == c.Cadre.Hauteur);
        } else {
            // Texte is in thousandths and the division truncates: 255 twips at 1500 give 382. The
            // width may give way to the screen, hence the min, but the height has no such limit
            // because the stack can grow downwards.
            CHECK(p.Cadre.Largeur >= std::min(c.Cadre.Largeur * k.Texte / 1000, place));
            CHECK(p.Cadre.Hauteur >= c.Cadre.Hauteur * k.Texte / 1000);
        }
        if (EstCible(c.Sorte)) {
            CHECK(p.Cadre.Largeur >= std::min(k.Cible, place));
            CHECK(p.Cadre.Hauteur >= k.Cible);
        }
        if (i == 0)
            continue;
        const Place& avant = d.Places[i - 1];
        if (avant.Ligne == p.Ligne) {
            // Neighbours on a row are exactly one gap apart, so widening one control has to push
            // the next.
            CHECK(p.Cadre.Gauche == avant.Cadre.Gauche + avant.Cadre.Largeur + EcartEmpile);
        } else {
            CHECK(p.Ligne == avant.Ligne + 1);
            CHECK(p.Cadre.Gauche == MargeEmpilee);
            // La ligne d'avant finit à la marge, sauf une image seule ; et rien ne la chevauche.
            if (table.Controles[avant.Rang].Sorte != Genre::Image)
                CHECK(avant.Cadre.Gauche + avant.Cadre.Largeur == k.Largeur - MargeEmpilee);
            // Controls of one row can differ in height, so the new row must clear each of them and
            // not just the last one placed.
            for (const Place& q : d.Places)
                if (q.Ligne == avant.Ligne)
                    CHECK(q.Cadre.Haut + q.Cadre.Hauteur + EcartEmpile <= p.Cadre.Haut);
        }
    }
}

} // namespace

TEST_CASE("la table telle quelle là où elle tient, empilée sinon") {
    struct Cas {
        const char* Nom;
        Contraintes K;
        bool Empilee;
    };
    // The table is 10500 twips wide, so 10500 keeps it and 10485, one pixel less, stacks it. At
    // 21000 twips the width is no longer the cause: text at 1500, a text overflowing its box or
    // finger targets each force the stack, while text at 800 does not.
    const std::array cas{
        Cas{"bureau de 1400 pixels", {1400 * Px}, false},
        Cas{"tout juste sa largeur", {10500}, false},
        Cas{"un pixel de moins", {10500 - Px}, true},
        Cas{"téléphone de 360 pixels", {342 * Px}, true},
        Cas{"texte une fois et demie plus grand", {1400 * Px, 1500}, true},
        Cas{"texte plus petit que la table", {1400 * Px, 800}, false},
        Cas{"un texte déborde de sa boîte", {1400 * Px, 1000, CibleMinimale, true}, true},
        Cas{"sous le doigt, des cibles de 44 pixels", {1400 * Px, 1000, CibleAuDoigt}, true},
    };
    for (const Cas& c : cas) {
        CAPTURE(std::string(c.Nom));
        const DispositionChoisie d = Disposer(DispositionForm1::Table, c.K);
        CHECK(d.Empilee == c.Empilee);
        if (d.Empilee)
            continue;
        // La table même, chaque contrôle à sa place, la zone cliente à sa taille.
        CHECK(d.Client.Largeur == DispositionForm1::Table.Client.Largeur);
        CHECK(d.Client.Hauteur == DispositionForm1::Table.Client.Hauteur);
        REQUIRE(d.Places.size() == DispositionForm1::Table.Controles.size());
        for (const Place& p : d.Places) {
            // Looked up through Rang, so the check does not depend on the order of Places. The
            // frame is compared unscaled, even with text at 800: smaller text does not shrink the
            // table.
            const Rectangle& r = DispositionForm1::Table.Controles[p.Rang].Cadre;
            CHECK(p.Cadre.Gauche == r.Gauche);
            CHECK(p.Cadre.Haut == r.Haut);
            CHECK(p.Cadre.Largeur == r.Largeur);
            CHECK(p.Cadre.Hauteur == r.Hauteur);
        }
    }
}

TEST_CASE("l'ordre de lecture : hors tabulation d'abord, puis chaque étiquette devant sa zone") {
    std::vector<std::string_view> noms;
    for (const std::size_t rang :
         OrdreDeLecture(DispositionForm1::Table.Controles, DispositionForm1::Table.Tabulation))
        noms.push_back(DispositionForm1::Table.Controles[rang].Nom);
    // Written out by hand: VerifierEmpilement compares Disposer with OrdreDeLecture itself and
    // could not notice a change in that order.
    CHECK(noms == std::vector<std::string_view>{"Label1", "Command1", "Label2", "Pret", "Label3",
                                                "Montant", "Label4", "Duree", "Multi", "Label5",
                                                "Emprunt", "Label7", "Cout", "Command2"});
}

TEST_CASE("les lignes de la fenêtre principale selon la largeur") {
    using L = std::vector<std::vector<std::string_view>>;
    struct Cas {
        const char* Nom;
        Contraintes K;
        L Attendu;
    };
    // The widths are 5130, 9330, 18930 and 5580 twips. Doubling the text and, roughly, the width
    // gives the same rows as at 9330, since what counts is the room relative to the text.
    const std::array cas{
        // L'étiquette garde son champ à côté d'elle s'ils tiennent ensemble ; sinon seule, et la
        // durée garde son unité.
        Cas{"téléphone de 360 pixels",
            {342 * Px},
            {{"Label1"},
             {"Command1"},
             {"Label2", "Pret"},
             {"Label3"},
             {"Montant"},
             {"Label4"},
             {"Duree", "Multi"},
             {"Label5"},
             {"Emprunt"},
             {"Label7"},
             {"Cout"},
             {"Command2"}}},
        Cas{"bureau zoomé à 200 %",
            {622 * Px},
            {{"Label1"},
             {"Command1"},
             {"Label2", "Pret"},
             {"Label3", "Montant"},
             {"Label4", "Duree", "Multi"},
             {"Label5", "Emprunt"},
             {"Label7", "Cout", "Command2"}}},
        Cas{"bureau, texte deux fois plus grand",
            {1262 * Px, 2000},
            {{"Label1"},
             {"Command1"},
             {"Label2", "Pret"},
             {"Label3", "Montant"},
             {"Label4", "Duree", "Multi"},
             {"Label5", "Emprunt"},
             {"Label7", "Cout", "Command2"}}},
        Cas{"sous le doigt, 390 pixels",
            {372 * Px, 1000, CibleAuDoigt},
            {{"Label1"},
             {"Command1"},
             {"Label2", "Pret"},
             {"Label3"},
             {"Montant"},
             {"Label4", "Duree", "Multi"},
             {"Label5"},
             {"Emprunt"},
             {"Label7"},
             {"Cout", "Command2"}}},
    };
    for (const Cas& c : cas) {
        CAPTURE(std::string(c.Nom));
        const DispositionChoisie d = Disposer(DispositionForm1::Table, c.K);
        CHECK(Lignes(DispositionForm1::Table, d) == c.Attendu);
    }
}

TEST_CASE("A Propos empilée : l'image garde sa taille, le titre à côté d'elle") {
    const DispositionChoisie d = Disposer(DispositionAbout::Table, {342 * Px});
    using L = std::vector<std::vector<std::string_view>>;
    // The 5130 twips hold the picture, 2175 wide, with Label1 beside it; each of the other
    // controls takes a row of its own.
    CHECK(Lignes(DispositionAbout::Table, d) == L{{"Picture1", "Label1"},
                                                  {"Label2"},
                                                  {"Label3"},
                                                  {"Label4"},
                                                  {"Label6"},
                                                  {"CommandOK"},
                                                  {"Label5"}});
}

TEST_CASE("de 320 à 2560 pixels, chaque empilement se tient") {
    struct Cas {
        const char* Nom;
        int Texte, Cible;
    };
    constexpr std::array cas{
        Cas{"texte de la table", 1000, CibleMinimale},
        Cas{"sous le doigt", 1000, CibleAuDoigt},
        Cas{"texte de 24 pixels au moins", 1500, CibleMinimale},
        Cas{"texte quatre fois plus grand, au doigt", 4000, CibleAuDoigt},
    };
    for (const Cas& c : cas) {
        CAPTURE(std::string(c.Nom));
        // 18 pixels come off the screen width, as 360 gives 342 above. The step of 7 runs from 302
        // to 2542 inclusive, which makes 321 widths.
        for (int largeur = 320 - 18; largeur <= 2560 - 18; largeur += 7) {
            CAPTURE(largeur);
            // The last argument forces the stack: without it, ordinary text on a wide screen could
            // keep the table and the REQUIRE in VerifierEmpilement would fail.
            const Contraintes k{largeur * Px, c.Texte, c.Cible, true};
            VerifierEmpilement(DispositionForm1::Table, k);
            VerifierEmpilement(DispositionAbout::Table, k);
        }
    }
}

TEST_CASE("une largeur absurde ne casse rien") {
    for (const int largeur : {0, -100, 1}) {
        CAPTURE(largeur);
        // These widths are raw twips, tiny, null or negative, so no frame is checked: what matters
        // is that the stack is chosen and no control is lost.
        const DispositionChoisie d = Disposer(DispositionForm1::Table, {largeur});
        CHECK(d.Empilee);
        CHECK(d.Places.size() == DispositionForm1::Table.Controles.size());
    }
}
