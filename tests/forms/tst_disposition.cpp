// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Les tables des fenêtres, telles que toute aile les lit : compilées ici sans aucune boîte à
// outils.
#include "forms/Apparence.h"
#include "forms/Contraste.h"
#include "forms/DispositionAbout.h"
#include "forms/DispositionForm1.h"

#include <algorithm>
#include <array>
#include <doctest/doctest.h>
#include <set>
#include <span>
#include <string>

namespace {

// Defined by exclusion: a kind added to Genre counts as taking the focus until it is listed here,
// and the Form1 count below would then expect it in the tab order.
bool PrendLeFocus(Genre g) {
    return g != Genre::Etiquette && g != Genre::Image;
}

// Checks one table in two passes, the controls and then the tab order. The template parameters let
// tables of different sizes share the same rules.
template <std::size_t N, std::size_t M> void VerifierTable(const Fenetre<N, M>& table) {
    std::set<std::string_view> noms;
    for (const Controle& c : table.Controles) {
        CAPTURE(std::string(c.Nom));
        // insert reports false for a name already seen. Labels and tab entries refer to controls
        // by name, so a duplicate would make those references ambiguous.
        CHECK(noms.insert(c.Nom).second);
        CHECK(c.Cadre.Largeur > 0);
        CHECK(c.Cadre.Hauteur > 0);
        CHECK(c.Cadre.Gauche >= 0);
        CHECK(c.Cadre.Haut >= 0);
        // Touching the right or bottom edge is allowed; going past it by a single twip is not.
        CHECK(c.Cadre.Gauche + c.Cadre.Largeur <= table.Client.Largeur);
        CHECK(c.Cadre.Haut + c.Cadre.Hauteur <= table.Client.Hauteur);
        // Une zone sans nom ne se dit pas : son étiquette ou son nom accessible la nomme.
        if (c.Sorte == Genre::Zone || c.Sorte == Genre::ListeUnites)
            CHECK((!c.NommePar.empty() || !c.NomAccessible.empty()));
        // A reference to a label is followed whatever the kind of control, so a misspelt name is
        // caught even where no label is required.
        if (!c.NommePar.empty()) {
            CAPTURE(std::string(c.NommePar));
            const Controle* etiquette = nullptr;
            for (const Controle& e : table.Controles)
                if (e.Nom == c.NommePar)
                    etiquette = &e;
            // REQUIRE stops the test here because the next lines dereference the pointer.
            REQUIRE(etiquette);
            // The name given to screen readers comes from this row, so it must be a label and have
            // some text to offer.
            CHECK(etiquette->Sorte == Genre::Etiquette);
            CHECK(!etiquette->Texte.empty());
        }
    }
    // A tab entry must be unique, match a row of the table and designate a control that can take
    // the focus. The Form1 count relies on these three facts.
    std::set<std::string_view> ordonnes;
    for (std::string_view nom : table.Tabulation) {
        CAPTURE(std::string(nom));
        CHECK(ordonnes.insert(nom).second);
        const Controle* ligne = nullptr;
        for (const Controle& c : table.Controles)
            if (c.Nom == nom)
                ligne = &c;
        // A name without a row leaves the pointer null, and the kind read next would have no
        // object.
        REQUIRE(ligne);
        CHECK(PrendLeFocus(ligne->Sorte));
    }
}

} // namespace

TEST_CASE("chaque table se tient") {
    SUBCASE("Form1") {
        VerifierTable(DispositionForm1::Table);
        // Toute zone, liste ou bouton de la fenêtre principale est dans l'ordre de tabulation.
        std::size_t focalisables = 0;
        for (const Controle& c : DispositionForm1::Table.Controles)
            focalisables += PrendLeFocus(c.Sorte) ? 1 : 0;
        // VerifierTable has shown that the entries are distinct and focusable rows of this table,
        // so equal counts are enough to prove that no focusable control was left out.
        CHECK(focalisables == DispositionForm1::Table.Tabulation.size());
        // The first entry is pinned too: reordering the list passes the other checks but would
        // change where tabbing starts.
        CHECK(DispositionForm1::Table.Tabulation.front() == "Command1");
    }
    SUBCASE("About") {
        VerifierTable(DispositionAbout::Table);
        CHECK(DispositionAbout::Table.Tabulation.front() == "CommandOK");
        // The label must show the shared constant, so that the address displayed and the one used
        // elsewhere under that name cannot drift apart.
        CHECK(Ligne(DispositionAbout::Table.Controles, "Label5").Texte == AdresseContact);
    }
}

TEST_CASE("le nom que lit un lecteur d'écran vient de la ligne, non de la place des étiquettes") {
    using enum Genre;
    // L'étiquette de Zone2 la suit et une autre la précède : l'ordre de la table tromperait.
    // clang-format off
    constexpr std::array<Controle, 7> melee{{
        {"Titre",  Etiquette, {0, 0, 15, 15}, "Titre"},
        {"Zone2",  Zone,      {0, 0, 15, 15}, "", {}, {}, {}, false, Alignement::Gauche, {}, "Label2"},
        {"Label2", Etiquette, {0, 0, 15, 15}, "Deuxième :"},
        {"Label3", Etiquette, {0, 0, 15, 15}, "Sans deux-points"},
        {"Zone3",  Zone,      {0, 0, 15, 15}, "", {}, {}, {}, false, Alignement::Gauche, {}, "Label3"},
        {"Liste",  ListeUnites, {0, 0, 15, 15}, "", {}, {}, {}, false, Alignement::Gauche, "Unités", "Label3"},
        {"Perdue", Zone,      {0, 0, 15, 15}, "", {}, {}, {}, false, Alignement::Gauche, {}, "Absente"},
    }};
    // clang-format on
    struct Cas {
        const char* Nom;
        // A span lets the seven rows written above and the real tables, whose sizes differ, go
        // through the same loop.
        std::span<const Controle> Table;
        // Ligne is the control asked about, Attendu the name to be read, and Etiquette the label
        // found, empty when there is none.
        std::string_view Ligne, Attendu, Etiquette;
    };
    const auto& form1 = DispositionForm1::Table.Controles;
    const auto& about = DispositionAbout::Table.Controles;
    // clang-format off
    const Cas cas[] = {
        {"étiquette après la zone",           melee, "Zone2",    "Deuxième",                      "Label2"},
        {"étiquette sans « : »",              melee, "Zone3",    "Sans deux-points",              "Label3"},
        {"nom accessible avant l'étiquette",  melee, "Liste",    "Unités",                        "Label3"},
        {"étiquette absente de la table",     melee, "Perdue",   "",                              ""},
        {"une étiquette ne se nomme pas",     melee, "Label2",   "",                              ""},
        {"Pret",                              form1, "Pret",     "Taux du marché en % l'an",      "Label2"},
        {"Montant",                           form1, "Montant",  "Montant de votre mensualité",   "Label3"},
        {"Duree",                             form1, "Duree",    "Durée de l'emprunt",            "Label4"},
        {"Multi",                             form1, "Multi",    "Unité de la durée",             ""},
        {"Emprunt",                           form1, "Emprunt",  "Je peux emprunter la somme de", "Label5"},
        {"Cout",                              form1, "Cout",     "Coût total des intérêts",       "Label7"},
        {"le bouton se nomme par son texte",  form1, "Command1", "",                              ""},
        {"l'image d'A Propos",                about, "Picture1", "Billet de cent, recto et verso", ""},
    };
    // clang-format on
    for (const Cas& c : cas) {
        CAPTURE(c.Nom);
        const auto ligne = std::find_if(c.Table.begin(), c.Table.end(),
                                        [&](const Controle& l) { return l.Nom == c.Ligne; });
        // The iterator is dereferenced just below, so a renamed control must stop the case here.
        REQUIRE(ligne != c.Table.end());
        // An accessible name comes first, then the label's text without its final colon: "Deuxième
        // :" is read "Deuxième". A missing label, a label itself or a button gives an empty name.
        CHECK(NomPourLecteurs(c.Table, *ligne) == c.Attendu);
        // The label is looked up independently of the name: Liste is read "Unités" yet still has
        // Label3 as its label. A null pointer, for no label, becomes an empty name in the
        // comparison.
        const Controle* etiquette = EtiquetteDe(c.Table, *ligne);
        CHECK((etiquette ? etiquette->Nom : std::string_view()) == c.Etiquette);
    }
    // Holds the lookup to being usable in constant expressions: a change that needs run time would
    // stop the build here.
    static_assert(NomPourLecteurs(DispositionForm1::Table.Controles,
                                  Ligne(DispositionForm1::Table.Controles, "Cout")) ==
                  "Coût total des intérêts");
}

TEST_CASE("face enfoncée d'un bouton à face fixe") {
    struct Cas {
        const char* Nom;
        // The expected values are each component times 100 / 115, rounded down: 255 gives 221, 192
        // gives 166, 116 gives 100 and 23 exactly 20. Black therefore cannot darken.
        Rvb Face, Enfoncee;
    };
    // clang-format off
    constexpr Cas cas[] = {
        {"jaune clair de Command1", EnRvb(DispositionForm1::JauneClair), {221, 221, 166}},
        {"blanc",                   {255, 255, 255},                     {221, 221, 221}},
        {"noir reste noir",         {0, 0, 0},                           {0, 0, 0}},
        {"composantes impaires",    {1, 116, 23},                        {0, 100, 20}},
    };
    // clang-format on
    for (const Cas& c : cas) {
        CAPTURE(c.Nom);
        CHECK(Apparence::Enfoncee(c.Face) == c.Enfoncee);
    }
    // Le bord et le trait du focus se voient sur la face de Command1.
    const Rvb face = EnRvb(DispositionForm1::JauneClair);
    // A border is held to 3.0, the WCAG level for graphics, and the focus line to 4.5, the level
    // for ordinary text. Changing the face colour of Command1 can break either one.
    CHECK(Contraste(Apparence::BordDeBouton, face) >= 3.0);
    CHECK(Contraste(Apparence::TraitDeFocus, face) >= 4.5);
}

TEST_CASE("couleurs des tables") {
    struct Cas {
        const char* nom;
        // Fixed colours put red in the low byte: 0x00C0FFFF reads as red FF, green FF and blue C0,
        // hence {255, 255, 192}.
        Couleur valeur;
        bool systeme;
        Rvb rvb;
    };
    // clang-format off
    constexpr Cas couleurs[] = {
        {"rouge, octet de poids faible", 0x000000FF, false, {255, 0, 0}},
        {"bleu, octet de poids fort",    0x00FF0000, false, {0, 0, 255}},
        {"jaune clair",                  0x00C0FFFF, false, {255, 255, 192}},
        {"bleu foncé",                   0x00C00000, false, {0, 0, 192}},
        {"fond de fenêtre du système",   FondFenetre, true, {}},
        {"face des boutons du système",  FaceBouton, true, {}},
    };
    // clang-format on
    for (const Cas& c : couleurs) {
        CAPTURE(c.nom);
        CHECK(CouleurSysteme(c.valeur) == c.systeme);
        // A system colour has no components of its own in the table, so its rvb column is left
        // empty and is not compared.
        if (!c.systeme)
            CHECK(EnRvb(c.valeur) == c.rvb);
    }
    // These are the Win32 indices COLOR_WINDOW, COLOR_BTNFACE and COLOR_BTNTEXT, so the numbers
    // must not be renumbered at will.
    CHECK(NumeroSysteme(FondFenetre) == 5);
    CHECK(NumeroSysteme(FaceBouton) == 15);
    CHECK(NumeroSysteme(TexteBouton) == 18);
}

TEST_CASE("contraste WCAG") {
    struct Cas {
        const char* nom;
        Rvb a, b;
        // Ratio of the two luminances, each raised by 0.05, the lighter on top: white on black
        // gives 1.05 / 0.05 = 21, and a colour on itself gives 1.
        double rapport;
    };
    // clang-format off
    constexpr Cas paires[] = {
        {"noir sur blanc",        {0, 0, 0},          {255, 255, 255}, 21.0},
        {"gris 767676 sur blanc", {0x76, 0x76, 0x76}, {255, 255, 255}, 4.54222},
        {"rouge sur blanc",       {255, 0, 0},        {255, 255, 255}, 3.99848},
        {"même couleur",          {0, 0, 255},        {0, 0, 255},     1.0},
        {"vert sur noir",         {0, 255, 0},        {0, 0, 0},       15.304},
        {"bleu sur noir",         {0, 0, 255},        {0, 0, 0},       2.444},
        {"gris 0A0A0A, segment linéaire", {10, 10, 10}, {0, 0, 0},     1.06071},
        {"gris 010101, segment linéaire", {1, 1, 1},    {0, 0, 0},     1.00607},
        {"gris 0B0B0B, segment courbe",   {11, 11, 11}, {0, 0, 0},     1.06693},
    };
    // clang-format on
    for (const Cas& c : paires) {
        CAPTURE(c.nom);
        // Both orders are tried because the ratio must not depend on which colour is the text and
        // which the background.
        CHECK(Contraste(c.a, c.b) == doctest::Approx(c.rapport).epsilon(1e-5));
        CHECK(Contraste(c.b, c.a) == doctest::Approx(c.rapport).epsilon(1e-5));
    }
    // Un thème plus fin que 8 bits peut tomber sur le seuil même, qui est du côté linéaire.
    constexpr Composantes seuil{0.04045, 0.04045, 0.04045};
    // The linear branch divides by 12.92, which gives about 1.0626 here. The curved branch almost
    // meets it at this point, so the tolerance is tight enough to tell which one was taken.
    CHECK(Contraste(seuil, Composantes{0, 0, 0}) ==
          doctest::Approx(1 + 0.04045 / 12.92 / 0.05).epsilon(1e-12));
    // The size is in points: the lower requirement for large text begins at 18, and 17 still needs
    // 4.5.
    CHECK(ContrasteRequis(12) == 4.5);
    CHECK(ContrasteRequis(17) == 4.5);
    CHECK(ContrasteRequis(18) == 3.0);
    CHECK(NoirOuBlanc({255, 255, 192}) == Rvb{0, 0, 0});
    // On 323232 white reaches about 12.8 and black only about 1.6.
    CHECK(NoirOuBlanc({0x32, 0x32, 0x32}) == Rvb{255, 255, 255});
}

TEST_CASE("retouche d'une paire qui ne se lit pas") {
    struct Cas {
        const char* nom;
        Controle ligne;
        // The contrast is supplied, not computed from the row, so the decision is tested apart
        // from the luminance formula and exactly on its limits.
        double contraste;
        // Only a pair mixing a fixed colour with a theme colour may be retouched. The fixed text
        // is changed if the text is fixed, and the theme's text if the face is. Two fixed colours,
        // or two from the theme, stay as they are.
        Retouche attendue;
    };
    // At 12 points the limit is 4.5, and meeting it is enough: 4.5 leaves the text alone, 4.4
    // retouches it.
    constexpr Police P12{Arial, 12};
    // clang-format off
    const Cas cas[] = {
        {"deux couleurs fixes",             {"L", Genre::Etiquette, {}, "", P12, 0x000000FF, 0x00C0FFFF}, 1.5, Retouche::Aucune},
        {"deux couleurs du thème",          {"L", Genre::Etiquette, {}, "", P12, TexteBouton, FaceBouton}, 1.5, Retouche::Aucune},
        {"aucune couleur dite",             {"L", Genre::Etiquette, {}, "", P12}, 1.5, Retouche::Aucune},
        {"texte fixe qui se lit",           {"L", Genre::Etiquette, {}, "", P12, 0x000000FF, FaceBouton}, 4.5, Retouche::Aucune},
        {"texte fixe illisible",            {"L", Genre::Etiquette, {}, "", P12, 0x000000FF, FaceBouton}, 4.4, Retouche::TexteFixe},
        {"face fixe illisible",             {"B", Genre::Bouton, {}, "", P12, {}, 0x00C0FFFF}, 1.2, Retouche::TexteDuTheme},
        {"grand texte fixe, 3 suffit",      {"L", Genre::Etiquette, {}, "", Police{MsSansSerif, 18}, 0x000000FF, FaceBouton}, 3.0, Retouche::Aucune},
        {"grand texte fixe, sous 3",        {"L", Genre::Etiquette, {}, "", Police{MsSansSerif, 18}, 0x000000FF, FaceBouton}, 2.9, Retouche::TexteFixe},
    };
    // clang-format on
    for (const Cas& c : cas) {
        CAPTURE(c.nom);
        // The size is read through Fonte, so each row of this table has to state a font.
        CHECK(RetoucheDuTexte(c.ligne, c.contraste, c.ligne.Fonte->Points) == c.attendue);
    }
}

TEST_CASE("couleur d'un texte retouché, la même dans chaque aile") {
    // Says what kind of change is expected rather than an exact colour; the exact values are the
    // subject of the next test.
    enum class Attendu { Inchange, MemeTeinte, Noir, Blanc };
    struct Cas {
        const char* nom;
        Controle ligne;
        // The colours as resolved on screen. The row only says which of them are fixed and which
        // come from the theme, and both pieces of information are needed to decide.
        Rvb texte, fond;
        Attendu attendu;
    };
    constexpr Police P12{Arial, 12};
    constexpr Rvb FaceSombre{0x35, 0x35, 0x35}, FaceClaire{0xEF, 0xEF, 0xEF};
    // clang-format off
    const Cas cas[] = {
        {"rouge fixe sur face sombre",       {"L", Genre::Etiquette, {}, "", P12, 0x000000FF, FaceBouton}, {255, 0, 0}, FaceSombre, Attendu::MemeTeinte},
        {"bleu fixe sur face sombre",        {"L", Genre::Etiquette, {}, "", P12, 0x00FF0000, FaceBouton}, {0, 0, 255}, FaceSombre, Attendu::MemeTeinte},
        {"bleu foncé fixe sur face sombre",  {"L", Genre::Etiquette, {}, "", P12, 0x00C00000, FaceBouton}, {0, 0, 192}, FaceSombre, Attendu::MemeTeinte},
        {"rouge fixe sur face claire",       {"L", Genre::Etiquette, {}, "", P12, 0x000000FF, FaceBouton}, {255, 0, 0}, FaceClaire, Attendu::MemeTeinte},
        {"texte clair du thème, face jaune", {"B", Genre::Bouton, {}, "", P12, {}, 0x00C0FFFF}, {255, 255, 255}, {255, 255, 192}, Attendu::Noir},
        {"texte sombre du thème, face bleue",{"B", Genre::Bouton, {}, "", P12, {}, 0x00C00000}, {0x20, 0x20, 0x20}, {0, 0, 192}, Attendu::Blanc},
        {"paire fixe, jamais retouchée",     {"L", Genre::Etiquette, {}, "", P12, 0x00C00000, 0x00C0FFFF}, {0, 0, 192}, {0, 0, 180}, Attendu::Inchange},
        {"rouge qui se lit déjà",            {"L", Genre::Etiquette, {}, "", P12, 0x000000FF, FaceBouton}, {200, 0, 0}, {255, 255, 255}, Attendu::Inchange},
    };
    // clang-format on
    for (const Cas& c : cas) {
        CAPTURE(c.nom);
        // The last argument is the size in points; at 12, a retouched text has to reach 4.5.
        const Rvb lu = TexteLisible(c.ligne, c.texte, c.fond, 12);
        CAPTURE(lu.Rouge);
        CAPTURE(lu.Vert);
        CAPTURE(lu.Bleu);
        switch (c.attendu) {
        case Attendu::Inchange:
            // Covers a pair that already reads well and a fixed pair that does not: blue 192 on
            // blue 180 is nearly invisible and is returned untouched all the same.
            CHECK(lu == c.texte);
            break;
        case Attendu::MemeTeinte:
            // A fixed text may move in lightness but must become readable, and the next check
            // makes sure that it really changed.
            CHECK(Contraste(lu, c.fond) >= 4.5);
            CHECK(!(lu == c.texte));
            // Une couleur pure garde ses deux composantes égales et la troisième au-dessus.
            if (c.texte.Rouge > 0) {
                // Red stays dominant with green and blue equal, which is what a lighter or darker
                // pure red looks like: {255, 95, 95} or {238, 0, 0}, for example.
                CHECK(lu.Rouge > lu.Vert);
                CHECK(lu.Vert == lu.Bleu);
            } else {
                // The rows without red are pure blues, so here red and green are the pair that
                // must stay equal.
                CHECK(lu.Bleu > lu.Rouge);
                CHECK(lu.Rouge == lu.Vert);
            }
            break;
        case Attendu::Noir:
            // The theme's text has no hue to preserve, so it goes straight to whichever extreme
            // suits the fixed face: black on light yellow, white on dark blue below.
            CHECK(lu == Rvb{0, 0, 0});
            break;
        case Attendu::Blanc:
            CHECK(lu == Rvb{255, 255, 255});
            break;
        }
    }
    // La plus proche : 777777 manque 4,5 sur le blanc de peu, 767676 l'atteint.
    CHECK(LisibleSur({0x77, 0x77, 0x77}, {255, 255, 255}, 4.5) == Rvb{0x76, 0x76, 0x76});
    // Aucune clarté n'atteint 21 sur un gris : le noir ou le blanc.
    CHECK(LisibleSur({255, 0, 0}, {0x77, 0x77, 0x77}, 21) == NoirOuBlanc({0x77, 0x77, 0x77}));
    // White reaches only about 8 on this grey. When the requirement is out of reach the better
    // extreme is returned anyway, so a result of LisibleSur is not proof that the contrast was
    // met.
    CHECK(LisibleSur({255, 0, 0}, {0x50, 0x50, 0x50}, 21) == Rvb{255, 255, 255});
}

TEST_CASE("un texte retouché garde teinte et saturation, à la clarté la plus proche") {
    struct Cas {
        const char* nom;
        Rvb texte, fond;
        // Varies by row, since LisibleSur takes the ratio directly and knows nothing of font
        // sizes.
        double requis;
        Rvb attendu;
    };
    // Attendus recalculés hors du programme, en fractions exactes arrondies au demi supérieur, et
    // contraste WCAG : ils disent la teinte gardée, et la clarté essayée d'un côté puis de l'autre.
    // clang-format off
    constexpr Cas cas[] = {
        {"vert assombri sur blanc",                       {0, 255, 0},     {255, 255, 255}, 3,   {0, 172, 0}},
        {"cyan assombri sur blanc",                       {0, 255, 255},   {255, 255, 255}, 3,   {0, 164, 164}},
        {"magenta éclairci sur noir",                     {255, 0, 255},   {0, 0, 0},       7,   {255, 41, 255}},
        {"rouge éclairci sur noir",                       {255, 0, 0},     {0, 0, 0},       7,   {255, 95, 95}},
        {"rouge assombri sur blanc",                      {255, 0, 0},     {255, 255, 255}, 4.5, {238, 0, 0}},
        {"bleu moyen éclairci sur noir",                  {0, 102, 204},   {0, 0, 0},       4.5, {0, 114, 228}},
        {"beige, trois composantes",                      {212, 208, 200}, {255, 255, 255}, 3,   {157, 148, 129}},
        {"violet saturé sur noir",                        {215, 10, 220},  {0, 0, 0},       7,   {242, 71, 247}},
        {"bleuet, un pas suffit",                         {100, 149, 237}, {255, 255, 255}, 3,   {99, 148, 237}},
        {"presque noir, saturé",                          {1, 2, 3},       {0, 0, 0},       3,   {46, 92, 138}},
        {"gris éclairci sur gris voisin",                 {128, 128, 128}, {118, 118, 118}, 3,   {210, 210, 210}},
        {"gris assombri sur bleu",                        {128, 128, 128}, {0, 120, 215},   3,   {46, 46, 46}},
        {"noir sur noir",                                 {0, 0, 0},       {0, 0, 0},       3,   {90, 90, 90}},
        {"blanc sur blanc",                               {255, 255, 255}, {255, 255, 255}, 3,   {148, 148, 148}},
        {"le noir, au bout du côté sombre",               {12, 40, 147},   {71, 58, 229},   3,   {0, 0, 0}},
        {"vert-jaune, rouge sous le vert",                {150, 220, 40},  {255, 255, 255}, 3,   {110, 163, 27}},
        {"vert d'eau, bleu sous le vert",                 {100, 200, 150}, {255, 255, 255}, 4.5, {47, 133, 90}},
        {"un demi-octet arrondi au-dessus",               {47, 161, 52},   {12, 229, 65},   7,   {19, 63, 21}},
        {"gris clair : seul le blanc, en haut",           {200, 200, 200}, {0, 111, 249},   4.5, {255, 255, 255}},
        {"clarté entre deux octets : le plus proche",     {67, 216, 100},  {158, 10, 8},    4.5, {68, 216, 101}},
        {"bleu ciel, entre cyan et azur",                 {0, 220, 255},   {255, 255, 255}, 3,   {0, 162, 188}},
        {"déjà lisible, clarté entre deux octets",        {67, 216, 100},  {0, 0, 0},       4.5, {67, 216, 100}},
        {"requis 1 tout juste, clarté entre deux octets", {255, 0, 0},     {255, 0, 0},     1,   {255, 0, 0}},
        {"magenta sombre : rouge et bleu égaux",          {3, 1, 3},       {0, 0, 0},       7,   {209, 116, 209}},
        {"olive sombre : rouge et vert égaux",            {5, 5, 3},       {0, 0, 0},       7,   {153, 153, 92}},
        {"magenta presque noir, 4,5",                     {11, 1, 11},     {0, 0, 0},       4.5, {204, 19, 204}},
        {"requis atteint tout juste",                     {0, 0, 0},       {0, 0, 0},       1,   {0, 0, 0}},
    };
    // clang-format on
    for (const Cas& c : cas) {
        CAPTURE(c.nom);
        // Lightness is half the sum of the largest and smallest components, and it moves by whole
        // bytes. Green on white stops at 86, which gives {0, 172, 0}; one step lighter, 87, gives
        // {0, 174, 0}, whose contrast of about 2.98 misses 3.
        const Rvb lu = LisibleSur(c.texte, c.fond, c.requis);
        CAPTURE(lu.Rouge);
        CAPTURE(lu.Vert);
        CAPTURE(lu.Bleu);
        // Equality is exact, so rounding counts as well. A text that already reads must come back
        // unchanged even if its lightness lies between two bytes, as {67, 216, 100} on black does
        // at 141.5.
        CHECK(lu == c.attendu);
        // Checked on the rounded bytes actually returned, and apart from the expected colour, so a
        // mistaken row in the table cannot hide an unreadable result.
        CHECK(Contraste(lu, c.fond) >= c.requis);
        // Deux composantes égales le restent : la teinte n'a pas bougé d'un octet.
        if (c.texte.Rouge == c.texte.Vert)
            CHECK(lu.Rouge == lu.Vert);
        // The three pairs are tested separately because rounding each component on its own could
        // split them: {3, 1, 3} must become {209, 116, 209}, not two neighbouring values. A grey
        // meets the three conditions and so stays grey.
        if (c.texte.Vert == c.texte.Bleu)
            CHECK(lu.Vert == lu.Bleu);
        if (c.texte.Rouge == c.texte.Bleu)
            CHECK(lu.Rouge == lu.Bleu);
    }
}

TEST_CASE("cadre de focus lisible sur son entourage et sur sa face") {
    struct Cas {
        const char* nom;
        // The accent is the colour wished for, autour what surrounds the control, and face what
        // fills it. The frame lies between the last two and has to stand out from both.
        Rvb accent, autour, face;
    };
    // clang-format off
    constexpr Cas cas[] = {
        {"accent bleu, thème clair",    {0x30, 0x8C, 0xC6}, {0xEF, 0xEF, 0xEF}, {255, 255, 255}},
        {"accent bleu, thème sombre",   {0x30, 0x8C, 0xC6}, {0x35, 0x35, 0x35}, {0x2A, 0x2A, 0x2A}},
        {"accent jaune sur face jaune", {0xFF, 0xD7, 0x00}, {0xEF, 0xEF, 0xEF}, {255, 255, 192}},
        {"entourage sombre, face claire", {0x30, 0x8C, 0xC6}, {0x20, 0x20, 0x20}, {0xF0, 0xF0, 0xF0}},
    };
    // clang-format on
    for (const Cas& c : cas) {
        CAPTURE(c.nom);
        // Two strokes come back: Dehors is judged against the surroundings and Dedans against the
        // face, since a single colour may not suit both.
        const TraitsDeFocus traits = CouleursDeFocus(c.accent, c.autour, c.face);
        CHECK(Contraste(traits.Dehors, c.autour) >= ContrasteViseDUnTrait);
        CHECK(Contraste(traits.Dedans, c.face) >= ContrasteViseDUnTrait);
        // When the two strokes share one colour they form a single line, which must be visible
        // against the surroundings and the face alike. Otherwise the outer stroke answers for the
        // surroundings only, so that colour is passed twice.
        CHECK(SeVoit(traits.Dehors, c.autour, traits.Dehors == traits.Dedans ? c.face : c.autour));
    }
    // The stroke stands out strongly from the black face but melts into its surroundings: being
    // visible on one side is not enough.
    CHECK_FALSE(SeVoit({0xEE, 0xEE, 0xEE}, {0xEF, 0xEF, 0xEF}, {0, 0, 0}));
}

TEST_CASE("familles remplaçantes") {
    // Both families of the tables lead to the same substitute, so a window keeps a single look
    // where neither is installed.
    CHECK(Remplacante(Arial) == "Liberation Sans");
    CHECK(Remplacante(MsSansSerif) == "Liberation Sans");
    // An empty answer means that no substitute is known. The substitute has none itself, and the
    // comparison is exact: "arial" in lower case is not recognised.
    CHECK(Remplacante("Liberation Sans").empty());
    CHECK(Remplacante("arial").empty());
}

// Wine n'a ni la MS Sans Serif bitmap de Windows ni Microsoft Sans Serif : la règle se vérifie
// ici sur des machines décrites, et sous Wine on vérifie seulement que Liberation Sans reste
// prise (captures de docs/ inchangées à 96 ppp).
TEST_CASE("famille choisie d'après les familles de la machine") {
    struct Cas {
        const char* Nom;
        std::string_view Famille;
        // Rows naming fewer than three families leave the remaining places as empty views.
        std::array<std::string_view, 3> Machine; // ses familles
        std::string_view Attendue;
    };
    constexpr std::string_view Microsoft = "Microsoft Sans Serif", Liberation = "Liberation Sans";
    const std::array cas{
        Cas{"Windows : la face TrueType avant la bitmap",
            MsSansSerif,
            {MsSansSerif, Microsoft, Arial},
            Microsoft},
        Cas{"Windows sans face TrueType : la bitmap",
            MsSansSerif,
            {MsSansSerif, Arial},
            MsSansSerif},
        Cas{"Wine ou Linux : Liberation Sans", MsSansSerif, {Liberation}, Liberation},
        Cas{"Arial présente", Arial, {Arial, Liberation}, Arial},
        Cas{"Arial absente", Arial, {Liberation}, Liberation},
        Cas{"rien de la table : la famille, au système de choisir", Arial, {"DejaVu Sans"}, Arial},
        Cas{"famille hors de la table", "Tahoma", {Liberation, Microsoft}, "Tahoma"},
    };
    for (const Cas& c : cas) {
        CAPTURE(c.Nom);
        // The choice receives the presence test as a function, so a machine can be described by a
        // short list and the installed fonts play no part. The capture by reference is valid
        // because the function is used within the same turn of the loop.
        const auto presente = [&c](std::string_view f) {
            return std::find(c.Machine.begin(), c.Machine.end(), f) != c.Machine.end();
        };
        // The order of preference is not simply the requested family first: MsSansSerif gives way
        // to Microsoft Sans Serif even when both are present, whereas Arial is kept if it exists.
        // With no candidate present, or for a family such as Tahoma that the table does not know,
        // the requested name comes back unchanged, even though the machine lacks it.
        CHECK(FamilleChoisie(c.Famille, presente) == c.Attendue);
    }
}
