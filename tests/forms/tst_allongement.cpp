// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Une disposition empilée allongée par ses textes repliés : la ligne grandit, ses voisines la
// suivent, et rien ne se chevauche.
#include "forms/Allongement.h"
#include "forms/DispositionAbout.h"
#include "forms/DispositionForm1.h"

#include <array>
#include <doctest/doctest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Twips in one pixel. The cases give widths in pixels and Disposer takes twips, so 320 pixels
// become 4800.
constexpr int Px = 15;

// Returns the position in d.Places, not in the table: each place leads to its control through
// Rang. The same index therefore serves for the places and for the vector of requested heights,
// which runs parallel to them.
template <std::size_t N, std::size_t M>
std::size_t Indice(const Fenetre<N, M>& table, const DispositionChoisie& d, std::string_view nom) {
    for (std::size_t i = 0; i < d.Places.size(); ++i)
        if (table.Controles[d.Places[i].Rang].Nom == nom)
            return i;
    // FAIL ends the test case, so the return below only satisfies the signature and the 0 is never
    // used as an index.
    FAIL("contrôle absent : " << std::string(nom));
    return 0;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one ending
// at 100 and another starting at 100 pass.
bool Chevauchent(const Rectangle& a, const Rectangle& b) {
    return a.Gauche < b.Gauche + b.Largeur && b.Gauche < a.Gauche + a.Largeur &&
           a.Haut < b.Haut + b.Hauteur && b.Haut < a.Haut + a.Hauteur;
}

} // namespace

TEST_CASE("un texte plus haut allonge sa ligne et descend les suivantes") {
    struct Cas {
        const char* Nom;
        int Largeur;              // pixels
        std::string_view Allonge; // le contrôle qui demande plus
        int Plus;                 // twips de plus que son minimum
    };
    const std::array cas{
        Cas{"l'introduction sur 320 pixels", 320, "Label1", 2400},
        Cas{"l'introduction sur 640 pixels", 640, "Label1", 600},
        Cas{"une étiquette au milieu, à côté de sa zone", 640, "Label2", 300},
        Cas{"le dernier bouton", 320, "Command2", 150},
    };
    for (const Cas& c : cas) {
        CAPTURE(std::string(c.Nom));
        const DispositionChoisie avant = Disposer(DispositionForm1::Table, {c.Largeur * Px});
        // The expectations below hold for a stacked layout only, as the last subcase of this file
        // shows.
        REQUIRE(avant.Empilee);
        const std::size_t i = Indice(DispositionForm1::Table, avant, c.Allonge);
        // A zero asks for nothing, so a single control requests more than its minimum.
        std::vector<int> hauteurs(avant.Places.size(), 0);
        const int demandee = avant.Places[i].Cadre.Hauteur + c.Plus;
        hauteurs[i] = demandee;
        DispositionChoisie d = avant;
        Allonger(d, hauteurs);
        const int ligne = avant.Places[i].Ligne;
        // hauteurLigne first collects the lowest bottom edge of the row and becomes a height once
        // the top is subtracted after the loop.
        int hautLigne = avant.Places[i].Cadre.Haut, hauteurLigne = 0;
        for (const Place& p : avant.Places)
            if (p.Ligne == ligne) {
                hautLigne = std::min(hautLigne, p.Cadre.Haut);
                hauteurLigne = std::max(hauteurLigne, p.Cadre.Haut + p.Cadre.Hauteur);
            }
        hauteurLigne -= hautLigne;
        // Only what exceeds the whole row pushes the rest down. In a row 600 high, a control
        // growing to 500 gives 0, and one growing to 750 gives 150.
        const int descente = std::max(demandee, hauteurLigne) - hauteurLigne;
        CHECK(d.Client.Largeur == avant.Client.Largeur);
        CHECK(d.Client.Hauteur == avant.Client.Hauteur + descente);
        CHECK(d.Places[i].Cadre.Hauteur == demandee);
        for (std::size_t j = 0; j < d.Places.size(); ++j) {
            const Rectangle &a = avant.Places[j].Cadre, &r = d.Places[j].Cadre;
            CAPTURE(std::string(DispositionForm1::Table.Controles[d.Places[j].Rang].Nom));
            // Places must keep their order and row, otherwise comparing the two layouts index by
            // index would mean nothing.
            CHECK(d.Places[j].Rang == avant.Places[j].Rang);
            CHECK(d.Places[j].Ligne == avant.Places[j].Ligne);
            CHECK(r.Gauche == a.Gauche);
            CHECK(r.Largeur == a.Largeur);
            if (j != i)
                CHECK(r.Hauteur == a.Hauteur);
            // Rows above stay put, rows below move by the full descent, and neighbours in the same
            // row are centred again in its new height.
            if (avant.Places[j].Ligne < ligne)
                CHECK(r.Haut == a.Haut);
            else if (avant.Places[j].Ligne > ligne)
                CHECK(r.Haut == a.Haut + descente);
            else // centré dans sa ligne allongée
                CHECK(r.Haut == hautLigne + (hauteurLigne + descente - r.Hauteur) / 2);
            // The client area must grow with the rows, so that the bottom margin survives under
            // the last one.
            CHECK(r.Haut + r.Hauteur <= d.Client.Hauteur - MargeEmpilee);
            for (std::size_t k = 0; k < j; ++k)
                CHECK_FALSE(Chevauchent(d.Places[k].Cadre, r));
        }
    }
}

TEST_CASE("rien ne bouge sans texte plus haut, ni dans la table telle quelle") {
    SUBCASE("des hauteurs nulles ou plus petites que le minimum") {
        const DispositionChoisie avant = Disposer(DispositionAbout::Table, {320 * Px});
        REQUIRE(avant.Empilee);
        std::vector<int> hauteurs;
        hauteurs.reserve(avant.Places.size());
        // The size before each insertion is the index being filled: even places ask for one twip
        // less than they have, odd ones for 0.
        for (const Place& p : avant.Places)
            hauteurs.push_back(hauteurs.size() % 2 ? 0 : p.Cadre.Hauteur - 1);
        DispositionChoisie d = avant;
        Allonger(d, hauteurs);
        CHECK(d.Client.Hauteur == avant.Client.Hauteur);
        for (std::size_t j = 0; j < d.Places.size(); ++j) {
            CHECK(d.Places[j].Cadre.Haut == avant.Places[j].Cadre.Haut);
            CHECK(d.Places[j].Cadre.Hauteur == avant.Places[j].Cadre.Hauteur);
        }
    }
    SUBCASE("la table telle quelle garde ses boîtes") {
        DispositionChoisie d = Disposer(DispositionForm1::Table, {1400 * Px});
        REQUIRE_FALSE(d.Empilee);
        // Each control asks for 5000 twips, yet a layout that is not stacked must ignore the
        // request.
        Allonger(d, std::vector<int>(d.Places.size(), 5000));
        CHECK(d.Client.Hauteur == DispositionForm1::Table.Client.Hauteur);
        for (const Place& p : d.Places)
            CHECK(p.Cadre.Hauteur == DispositionForm1::Table.Controles[p.Rang].Cadre.Hauteur);
    }
}
