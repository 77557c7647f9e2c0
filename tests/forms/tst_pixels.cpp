// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Les twips en pixels, la règle de toutes les ailes : les deux éditions lancent ce test.
#include "forms/DispositionAbout.h"
#include "forms/DispositionForm1.h"
#include "forms/Pixels.h"

#include <array>
#include <doctest/doctest.h>
#include <string>

namespace {

// Checks the arithmetic that turns twips, points and image sizes into pixels at a given density.
// Rows of input and expected value go through EnPixels, HauteurPolice and ImageDansBoite, and the
// two window tables go through CommeQt at 96 pixels per inch. Expected values are literals or a
// short formula, computed apart from the functions under test, so a change of rounding shows up on
// the half-pixel cases.
struct Cas {
    const char* Nom;
    int Valeur;
    int Ppp;
    int Attendu;
};

template <std::size_t N, std::size_t M> void CommeQt(const Fenetre<N, M>& table) {
    // À 96 points par pouce, 15 twips le pixel : les pixels mêmes de l'édition Qt.
    for (const Controle& c : table.Controles) {
        CAPTURE(std::string(c.Nom));
        const RectanglePixels p = EnPixels(c.Cadre, 96);
        // Adding 7 before dividing by 15 rounds to the nearest: 7 twips give 0 and 8 give 1. Each
        // field is rounded alone here, while EnPixels keeps shared edges together, so a new table
        // position can break the equality: left 8 and width 8 give a width of 1 here, but edges at
        // 8 and 16 both round to 1 and leave 0.
        CHECK(p == RectanglePixels{(c.Cadre.Gauche + 7) / 15, (c.Cadre.Haut + 7) / 15,
                                   (c.Cadre.Largeur + 7) / 15, (c.Cadre.Hauteur + 7) / 15});
    }
}

} // namespace

TEST_CASE("les tables à 96 points par pouce donnent les pixels de l'édition Qt") {
    SUBCASE("Form1") {
        CommeQt(DispositionForm1::Table);
    }
    SUBCASE("About") {
        CommeQt(DispositionAbout::Table);
    }
}

TEST_CASE("un nombre de twips à chaque densité, arrondi au plus proche") {
    // The result is twips × ppp / 1440, halves going up: 390 at 120 is 32.5, hence 33, and 255 at
    // 120 is 21.25, hence 21.
    constexpr std::array cas{
        Cas{"un pixel à 96", 15, 96, 1},
        Cas{"moins d'un demi-pixel", 7, 96, 0},
        Cas{"plus d'un demi-pixel", 8, 96, 1},
        Cas{"zone à 125 %, demi-pixel vers le haut", 390, 120, 33},
        Cas{"zone à 150 %", 390, 144, 39},
        Cas{"étiquette à 125 %", 255, 120, 21},
        Cas{"introduction à 200 %", 9975, 192, 1330},
        Cas{"fenêtre A Propos à 175 %", 8070, 168, 942},
    };
    for (const Cas& c : cas) {
        CAPTURE(c.Nom);
        CHECK(EnPixels(c.Valeur, c.Ppp) == c.Attendu);
    }
}

TEST_CASE("deux contrôles jointifs le restent à toute densité") {
    // Arrondir la largeur à part ferait naître un pixel entre eux, ou les chevaucher.
    constexpr Rectangle gauche{7, 0, 8, 15};
    // Starts where gauche ends, at 7 + 8 = 15. At 120 the edges 7 and 15 both round to pixel 1, so
    // gauche has width 0; rounding its 8 twips alone would give 1 and overlap droite.
    constexpr Rectangle droite{15, 0, 8, 15};
    for (int ppp : {96, 120, 144, 168, 192, 240}) {
        CAPTURE(ppp);
        const RectanglePixels g = EnPixels(gauche, ppp), d = EnPixels(droite, ppp);
        CHECK(g.Gauche + g.Largeur == d.Gauche);
    }
}

TEST_CASE("la taille des caractères d'une police en points") {
    // The size is points × ppp / 72, rounded and made negative: 9 at 100 is 12.5 and gives -13,
    // whereas 7 at 77 is about 7.49 and gives -7.
    constexpr std::array cas{
        Cas{"Arial 12 à 96", 12, 96, -16},
        Cas{"MS Sans Serif 18 à 96", 18, 96, -24},
        Cas{"Arial 12 à 150 %", 12, 144, -24},
        Cas{"8 points à 125 %, vers le bas", 8, 120, -13},
        Cas{"10 points à 125 %, vers le haut", 10, 120, -17},
        Cas{"9 points à 100 ppp, un demi pile vers le haut", 9, 100, -13},
        Cas{"7 points à 77 ppp, juste sous le demi", 7, 77, -7},
    };
    for (const Cas& c : cas) {
        CAPTURE(c.Nom);
        CHECK(HauteurPolice(c.Valeur, c.Ppp) == c.Attendu);
    }
}

TEST_CASE("la boîte du billet à chaque densité") {
    // Le côté de 2175 twips, d'un bord arrondi à l'autre : celui que les ailes donnent à la règle.
    constexpr const Controle& picture = Ligne(DispositionAbout::Table.Controles, "Picture1");
    // At 144, 2175 twips are 217.5 pixels. Rounding the edges gives 218 if the left one falls on a
    // whole pixel but 217 if it falls on a half, so moving Picture1 can change this expected
    // value.
    constexpr std::array cas{
        Cas{"96 ppp", picture.Cadre.Largeur, 96, 145},
        Cas{"120 ppp", picture.Cadre.Largeur, 120, 181},
        Cas{"144 ppp", picture.Cadre.Largeur, 144, 218},
        Cas{"192 ppp", picture.Cadre.Largeur, 192, 290},
    };
    for (const Cas& c : cas) {
        CAPTURE(c.Nom);
        const RectanglePixels r = EnPixels(picture.Cadre, c.Ppp);
        CHECK(picture.Cadre.Hauteur == c.Valeur);
        CHECK(r.Largeur == c.Attendu);
        CHECK(r.Hauteur == c.Attendu);
    }
}

TEST_CASE("une image dans sa boîte : à la densité, depuis le coin haut gauche, rognée") {
    struct CasImage {
        const char* Nom;
        // Image is counted in its own pixels, Boite in screen pixels already at the density.
        TaillePixels Image, Boite;
        int Ppp;
        // The first size is the whole image at the density, the second the part that fits in the
        // box. An empty {} is expected when nothing is left to paint.
        ImagePeinte Attendue;
    };
    // Le billet fait 140 × 149 ; sa boîte, 2175 twips de côté.
    const TaillePixels billet{140, 149};
    // Each side is multiplied by ppp / 96, rounded, then cut to the box: 149 at 120 is 186.25,
    // painted as 186 and visible up to 181. For 30,000,000 at 192 the product before division is
    // 5,760,000,000, past a 32-bit integer, though the result fits. At 47 one pixel gives about
    // 0.49, so 0, and a single side at 0 empties the whole result.
    const std::array cas{
        CasImage{
            "le billet à 96 ppp : son bas rogné", billet, {145, 145}, 96, {billet, {140, 145}}},
        CasImage{"le billet à 120 ppp", billet, {181, 181}, 120, {{175, 186}, {175, 181}}},
        CasImage{"le billet à 144 ppp", billet, {218, 218}, 144, {{210, 224}, {210, 218}}},
        CasImage{"le billet à 192 ppp", billet, {290, 290}, 192, {{280, 298}, {280, 290}}},
        CasImage{"image plus petite que sa boîte : pas agrandie",
                 {100, 50},
                 {145, 145},
                 96,
                 {{100, 50}, {100, 50}}},
        CasImage{"image plus petite que sa boîte à 144 ppp : la densité seule l'agrandit",
                 {100, 50},
                 {218, 218},
                 144,
                 {{150, 75}, {150, 75}}},
        CasImage{"boîte plus étroite que l'image", billet, {60, 300}, 96, {billet, {60, 149}}},
        CasImage{"boîte plus étroite à 192 ppp", billet, {60, 300}, 192, {{280, 298}, {60, 298}}},
        CasImage{"un demi-pixel vers le haut", {1, 3}, {10, 10}, 144, {{2, 5}, {2, 5}}},
        CasImage{"moins d'un demi-pixel vers le bas", {5, 1}, {10, 10}, 120, {{6, 1}, {6, 1}}},
        CasImage{"sous 96 ppp, réduite", billet, {100, 100}, 72, {{105, 112}, {100, 100}}},
        CasImage{"image si large que ses pixels à la densité passent 2³¹",
                 {30'000'000, 1},
                 {145, 145},
                 192,
                 {{60'000'000, 2}, {145, 2}}},
        CasImage{"image d'un pixel, à une densité qui l'efface", {1, 1}, {145, 145}, 47, {}},
        CasImage{"un côté effacé par la densité, l'autre non", {1, 200}, {145, 145}, 47, {}},
        CasImage{"boîte d'une rangée", billet, {145, 1}, 96, {billet, {140, 1}}},
        CasImage{"un point par pouce", billet, {145, 145}, 1, {{1, 2}, {1, 2}}},
        CasImage{"boîte vide", billet, {0, 145}, 96, {}},
        CasImage{"boîte sans hauteur", {100, 50}, {10, 0}, 96, {}},
        CasImage{"image vide", {0, 0}, {145, 145}, 96, {}},
        CasImage{"image sans hauteur", {5, 0}, {100, 100}, 96, {}},
        CasImage{"image sans largeur", {0, 5}, {100, 100}, 96, {}},
        CasImage{"image de taille négative", {-5, 5}, {100, 100}, 96, {}},
        CasImage{"densité nulle", billet, {145, 145}, 0, {}},
    };
    for (const CasImage& c : cas) {
        CAPTURE(c.Nom);
        const ImagePeinte i = ImageDansBoite(c.Image, c.Boite, c.Ppp);
        CAPTURE(i.Peinte.Largeur);
        CAPTURE(i.Peinte.Hauteur);
        CAPTURE(i.Visible.Largeur);
        CAPTURE(i.Visible.Hauteur);
        CHECK(i == c.Attendue);
    }
}
