// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// velquin.exe piloté sous Wine comme par un utilisateur : chaque cas lance un programme neuf
// (VELQUIN_EXE), l'atteint par le clavier et la souris, et relit ses contrôles.

#include "forms/DispositionAbout.h"
#include "forms/DispositionForm1.h"
#include "forms/Saisie.h"
#include "tests/win32/Pilote.h"
#include "win32/runtime/Identifiants.h"

#include <algorithm>
#include <array>
#include <commctrl.h>
#include <cstdint>
#include <cstdlib>
#include <doctest/doctest.h>
#include <initializer_list>
#include <objbase.h>
#include <oleacc.h>
#include <string>
#include <string_view>
#include <thread>
#include <vector>
#include <wincodec.h>

namespace {

using namespace std::chrono_literals;

// A null pointer cannot become a string_view, so an unset variable is turned into an empty path
// here. The case then stops at the launch check in Ouverte, whose message names VELQUIN_EXE.
std::wstring Programme() {
    const char* chemin = std::getenv("VELQUIN_EXE");
    return chemin ? CheminWindows(chemin) : std::wstring();
}

// Les fenêtres de Velquin lues en pixels de l'écran : à un programme qui ne se dit pas sensible
// à la densité de chaque écran, Wine 10 (comme Windows) rend leurs coordonnées ramenées à
// 96 ppp. Wine 8 tient déjà tout programme pour sensible, et refuse qu'on le redise.
bool LireEnPixelsDeLEcran() {
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    // The answer comes from the context the thread really has, not from the return value of the
    // call above: a process that was already aware counts as a success even though the call is
    // refused.
    return GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()) ==
           DPI_AWARENESS_PER_MONITOR_AWARE;
}
// Evaluated during static initialisation, before doctest runs a case, so the awareness is in place
// when the first rectangle is read. The banknote case requires it to be true, because it compares
// screen pixels.
const bool EnPixelsDeLEcran = LireEnPixelsDeLEcran();

// Table names are string_views; a std::string copy can be compared with the results of Utf8 and
// printed in doctest messages.
std::string Nom(std::string_view nom) {
    return std::string(nom);
}

// La densité de l'écran de la session Wine : 96 ppp, ou celle à laquelle densite.sh l'a ouverte
// (VELQUIN_PPP).
int DensiteDeLaSession() {
    // atoi gives 0 for text that is not a number; no window has that density, so the density
    // checks then fail instead of passing by accident.
    const char* ppp = std::getenv("VELQUIN_PPP");
    return ppp ? std::atoi(ppp) : 96;
}

// Velquin ouvert au premier plan, sa fenêtre principale trouvée.
struct Ouverte {
    // The order of these two members is binding: Form1 is initialised through P, and both are
    // ready before the constructor body looks at them.
    Processus P{Programme()};
    HWND Form1 = P.AttendreFenetre(ClasseForm1);

    Ouverte() {
        // A failed REQUIRE throws out of the constructor. P is already built by then, so its
        // destructor still runs and the launched program does not outlive the case.
        REQUIRE_MESSAGE(P.Lance(), "velquin.exe ne se lance pas (VELQUIN_EXE)");
        REQUIRE_MESSAGE(Form1 != nullptr, "la fenêtre principale n'apparaît pas");
        REQUIRE_MESSAGE(PremierPlan(Form1), "la fenêtre principale ne passe pas au premier plan");
    }

    // The handle is looked up again at each call, from the name through the table to the dialog
    // identifier. A missing window gives a null handle, which callers have to expect.
    HWND Controle(std::string_view nom) const {
        return GetDlgItem(Form1, IdentifiantControle(DispositionForm1::Table, nom));
    }
    std::string Lire(std::string_view nom) const { return Utf8(TexteDe(Controle(nom))); }
    // IsChild is there for Multi: when its inner Edit has the focus, the combo box itself does
    // not, yet the user is on Multi. The null test keeps "no focus" from matching a control that
    // was not found.
    bool ASur(std::string_view nom) const {
        const HWND focus = Focus(Form1), controle = Controle(nom);
        return focus != nullptr && (focus == controle || IsChild(controle, focus));
    }
    // Le champ de saisie de la liste des unités. GetComboBoxInfo ne traverse pas les processus
    // sous Wine : on le cherche parmi les enfants.
    HWND ChampMulti() const { return FindWindowExW(Controle("Multi"), nullptr, L"Edit", nullptr); }
    // Le nom du contrôle qui a le focus, pour les messages d'échec.
    std::string NomDuFocus() const {
        HWND focus = Focus(Form1);
        // Climb from an inner window, such as the Edit of Multi, to the direct child of Form1, the
        // level at which the identifiers of the table apply.
        while (focus && GetParent(focus) && GetParent(focus) != Form1)
            focus = GetParent(focus);
        if (!focus)
            return "personne";
        // Identifiers follow the rows of the table from PremierIdentifiant on, so an identifier of
        // PremierIdentifiant + 3 names Controles[3]. The sign is tested before the conversion to
        // size_t, where a negative rank would become huge.
        const int rang = GetDlgCtrlID(focus) - PremierIdentifiant;
        if (rang >= 0 && std::size_t(rang) < DispositionForm1::Table.Controles.size())
            return Nom(DispositionForm1::Table.Controles[std::size_t(rang)].Nom);
        wchar_t classe[64] = {};
        GetClassNameW(focus, classe, 64);
        return "hors de Form1 (" + Utf8(classe) + ")";
    }
    // Also true before a first calculation. A case that wants to see results being emptied has to
    // fill them first, as PremiereLigne does.
    bool ResultatsVides() const { return Lire("Emprunt").empty() && Lire("Cout").empty(); }

    // Tab jusqu'au contrôle, sans en passer plus d'un tour.
    void AllerA(std::string_view nom) const {
        // ASur is tested before each press, so a control that already has the focus costs no Tab,
        // and the loop gives up after size + 1 presses. It does not wait between two tests: it
        // relies on the short pause that Touche makes.
        for (std::size_t i = 0; i <= DispositionForm1::Table.Tabulation.size() && !ASur(nom); ++i)
            Touche(VK_TAB);
        REQUIRE_MESSAGE(ASur(nom),
                        "Tab n'atteint pas " << Nom(nom) << ", reste sur " << NomDuFocus());
    }
    // Types into the three entries like a user. Nothing is cleared first and the field must end up
    // equal to the typed text, so the entries must be empty on arrival; callers use it on a
    // program just opened.
    void Saisir(std::wstring_view taux, std::wstring_view mensualite, std::wstring_view duree) {
        for (const auto& champ : {std::pair{"Pret", taux}, std::pair{"Montant", mensualite},
                                  std::pair{"Duree", duree}}) {
            // Des noms à soi : clang avant 16 ne laisse pas un lambda saisir une liaison
            // structurée.
            const std::string_view nom = champ.first;
            const std::wstring_view texte = champ.second;
            Cliquer(Controle(nom));
            // Real keystrokes go to whatever has the focus. Typing before the click has taken
            // effect would send the characters to the previous control.
            REQUIRE_MESSAGE(Attendre([&] { return ASur(nom); }),
                            "un clic ne met pas le focus sur " << nom);
            Taper(texte);
            REQUIRE(Attendre([&] { return TexteDe(Controle(nom)) == texte; }));
        }
    }
    std::string Montres() const {
        return "Emprunt « " + Lire("Emprunt") + " », Cout « " + Lire("Cout") + " »";
    }
    // Both fields are read in the same poll, for up to 5 seconds. Results left from an earlier
    // press would satisfy it at once, so a caller makes sure that the fields are empty or that the
    // expected values are new. The verdict is returned, leaving the choice of CHECK or REQUIRE to
    // the case.
    bool Resultats(std::string_view emprunt, std::string_view cout) const {
        return Attendre([&] { return Lire("Emprunt") == emprunt && Lire("Cout") == cout; }, 5s);
    }
    // L'exemple de 5 % sur 20 ans à 1000 par mois, calculé et affiché.
    void PremiereLigne() {
        // The two results add up to what is paid back: 151 525,313 + 88 474,687 = 240 000, that is
        // 240 monthly payments of 1000.
        Saisir(L"5", L"1000", L"20");
        Cliquer(Controle("Command1"));
        REQUIRE_MESSAGE(Resultats("151 525,313", "88 474,687"), Montres());
    }
    // The click lands on a point of the screen, so Form1 must be in front and Command2 uncovered;
    // a case that has moved another window forward calls PremierPlan(Form1) first.
    HWND OuvrirAPropos() const {
        Cliquer(Controle("Command2"));
        const HWND about = P.AttendreFenetre(ClasseAbout);
        REQUIRE_MESSAGE(about != nullptr, "A Propos ne s'ouvre pas");
        return about;
    }
};

HWND ControleAbout(HWND about, std::string_view nom) {
    return GetDlgItem(about, IdentifiantControle(DispositionAbout::Table, nom));
}

// Exact match, without the IsChild of Ouverte::ASur. The null test matters here too: without it,
// no focus and a control not found would compare equal.
bool AProposASur(HWND about, std::string_view nom) {
    const HWND focus = Focus(about);
    return focus != nullptr && focus == ControleAbout(about, nom);
}

// Chaque contrôle à moins d'un pixel de sa ligne de table, à la résolution de la fenêtre.
template <std::size_t N, std::size_t M>
void VerifierDisposition(HWND fenetre, const Fenetre<N, M>& table) {
    // The density is a CHECK and not a REQUIRE: when it is wrong, the measures below are still
    // taken and reported, converted with the density the window really has.
    const int dpi = int(GetDpiForWindow(fenetre));
    CHECK_MESSAGE(dpi == DensiteDeLaSession(), "la fenêtre n'est pas à la densité de l'écran");
    // Lengths in the tables are in twips, 1440 to the inch: 150 twips make 10 pixels at 96 ppp and
    // 15 at 144. MulDiv rounds to the nearest pixel, and the tolerance of one pixel below absorbs
    // a program that rounds an edge differently.
    const auto pixels = [dpi](int twips) { return MulDiv(twips, dpi, TwipsParPouce); };
    const auto proche = [](long mesure, int attendu) { return std::abs(mesure - attendu) <= 1; };

    RECT client{};
    // A client rectangle starts at 0, 0, so right and bottom are directly its width and height.
    GetClientRect(fenetre, &client);
    CAPTURE(client.right);
    CAPTURE(client.bottom);
    CHECK_MESSAGE(proche(client.right, pixels(table.Client.Largeur)), "largeur de la zone cliente");
    CHECK_MESSAGE(proche(client.bottom, pixels(table.Client.Hauteur)),
                  "hauteur de la zone cliente");

    for (std::size_t i = 0; i < N; ++i) {
        const Controle& ligne = table.Controles[i];
        const std::string nom = Nom(ligne.Nom);
        CAPTURE(nom);
        // The rank in the table gives the identifier, so reordering the rows changes which window
        // is measured here. Without a handle there is nothing to measure, hence the REQUIRE.
        const HWND controle = GetDlgItem(fenetre, PremierIdentifiant + int(i));
        REQUIRE_MESSAGE(controle != nullptr, "contrôle absent");
        const RECT r = DansClient(controle);
        const auto& c = ligne.Cadre;
        CAPTURE(r.left);
        CAPTURE(r.top);
        CAPTURE(r.right - r.left);
        CAPTURE(r.bottom - r.top);
        CHECK_MESSAGE(proche(r.left, pixels(c.Gauche)), "gauche, attendu " << pixels(c.Gauche));
        CHECK_MESSAGE(proche(r.top, pixels(c.Haut)), "haut, attendu " << pixels(c.Haut));
        CHECK_MESSAGE(proche(r.right - r.left, pixels(c.Largeur)),
                      "largeur, attendu " << pixels(c.Largeur));
        CHECK_MESSAGE(proche(r.bottom - r.top, pixels(c.Hauteur)),
                      "hauteur, attendu " << pixels(c.Hauteur));
    }
}

} // namespace

TEST_CASE("Form1 : chaque contrôle à sa place de la table") {
    // The object needs a name: a temporary would be destroyed at the end of the line, and the
    // program stopped with it before the check.
    Ouverte o;
    VerifierDisposition(o.Form1, DispositionForm1::Table);
}

TEST_CASE("A Propos : chaque contrôle à sa place de la table") {
    Ouverte o;
    VerifierDisposition(o.OuvrirAPropos(), DispositionAbout::Table);
}

TEST_CASE("Form1 au départ : textes de la table, entrées vides, Année, focus sur Command1") {
    Ouverte o;
    CHECK(Utf8(TexteDe(o.Form1)) == Nom(DispositionForm1::Table.Titre));
    CHECK(o.Lire("Label1") == Nom(DispositionForm1::Introduction));
    for (const Controle& ligne : DispositionForm1::Table.Controles) {
        const std::string nom = Nom(ligne.Nom);
        CAPTURE(nom);
        // An entry must start empty, and any other row that has a text in the table must show it.
        // Rows of another kind with an empty text are passed over; Multi gets its own two checks
        // after the loop.
        if (ligne.Sorte == Genre::Zone)
            CHECK(o.Lire(nom).empty());
        else if (!ligne.Texte.empty())
            CHECK(o.Lire(nom) == Nom(ligne.Texte));
    }
    CHECK(o.Lire("Multi") == "Année");
    // CB_GETCOUNT carries no pointer, so it can be sent as it is to a window of another process.
    CHECK(SendMessageW(o.Controle("Multi"), CB_GETCOUNT, 0, 0) == 2);
    CHECK_MESSAGE(Attendre([&] { return o.ASur("Command1"); }), "le focus n'est pas sur Command1");
}

TEST_CASE("Tab et Maj+Tab suivent l'ordre de la table") {
    Ouverte o;
    const auto& ordre = DispositionForm1::Table.Tabulation;
    // The walk below starts from the first name of the order; if the focus were elsewhere, each
    // later step would be off and the messages misleading.
    REQUIRE(Attendre([&] { return o.ASur(ordre.front()); }));
    // The modulo closes the circle: with three names, the expected ranks are 1, 2, then 0, which
    // also checks that Tab on the last control returns to the first.
    for (std::size_t i = 1; i <= ordre.size(); ++i) {
        const std::string suivant = Nom(ordre[i % ordre.size()]);
        CAPTURE(suivant);
        Touche(VK_TAB);
        CHECK_MESSAGE(Attendre([&] { return o.ASur(suivant); }, 3s), "sur " << o.NomDuFocus());
    }
    // The first loop ended on rank 0, so the first Maj+Tab must wrap to the last name. With three
    // names the ranks are 2, 1, 0; the decrement after 0 gives size_t(-1), which ends the loop.
    for (std::size_t i = ordre.size() - 1; i != std::size_t(-1); --i) {
        const std::string precedent = Nom(ordre[i]);
        CAPTURE(precedent);
        Touche(VK_TAB, {VK_SHIFT});
        CHECK_MESSAGE(Attendre([&] { return o.ASur(precedent); }, 3s), "sur " << o.NomDuFocus());
    }
}

TEST_CASE("l'exemple : 5 %, 1000 par mois, 20 ans") {
    Ouverte o;
    o.PremiereLigne();
}

TEST_CASE("l'unité choisie dans la liste vide les résultats et compte des mois") {
    struct Cas {
        const char* Nom;
        bool ALaSouris;
    };
    const std::array cas{Cas{"à la souris", true}, Cas{"flèche vers le bas", false}};
    for (const Cas& c : cas) {
        // doctest runs the whole case again for each subcase, entering one per pass, so each
        // gesture gets its own program. Subcases at the same line are told apart by their names,
        // which therefore have to differ within the array.
        SUBCASE(c.Nom) {
            Ouverte o;
            o.PremiereLigne();
            if (c.ALaSouris) {
                // Le bouton de la liste occupe la droite du champ, large d'une barre de défilement.
                const HWND multi = o.Controle("Multi");
                RECT champ{};
                GetWindowRect(multi, &champ);
                // GetWindowRect gives screen coordinates, which is what this overload of Cliquer
                // takes. Half a scroll bar in from the right edge is the middle of the button.
                Cliquer(POINT{champ.right - GetSystemMetrics(SM_CXVSCROLL) / 2,
                              (champ.top + champ.bottom) / 2});
                REQUIRE_MESSAGE(
                    Attendre([&] { return SendMessageW(multi, CB_GETDROPPEDSTATE, 0, 0); }),
                    "la liste ne se déroule pas");
                HWND liste = nullptr;
                REQUIRE(Attendre([&] {
                    // The unrolled list is a top-level window of class ComboLBox, not a child of
                    // Multi, so it is looked for among the visible windows of the process and may
                    // take a moment to appear.
                    const auto listes = o.P.Fenetres(L"ComboLBox");
                    liste = listes.empty() ? nullptr : listes.front();
                    return liste != nullptr;
                }));
                // Le milieu du second élément, « Mois ».
                const int hauteur = int(SendMessageW(liste, LB_GETITEMHEIGHT, 0, 0));
                // In client coordinates of the list: with rows 16 pixels high, y is 24, the middle
                // of the second row (16 to 31). It has to be converted to the screen before the
                // click.
                POINT mois{hauteur, hauteur + hauteur / 2};
                ClientToScreen(liste, &mois);
                Cliquer(mois);
            } else {
                o.AllerA("Multi");
                // With the list closed, the down arrow moves the choice from « Année » to the next
                // element without unrolling anything.
                Touche(VK_DOWN);
            }
            CHECK(Attendre([&] { return o.Lire("Multi") == "Mois"; }));
            CHECK_MESSAGE(Attendre([&] { return o.ResultatsVides(); }), "résultats non vidés");
            // 20 mensualités maintenant, la durée inchangée. Le temps d'un utilisateur entre les
            // deux gestes : un clic moins de 100 ms après la flèche trouve des résultats vides.
            Laisser(o.Form1);
            Cliquer(o.Controle("Command1"));
            // 19 151,108 + 848,892 = 20 000, so the 20 was counted as months; counted as years,
            // the sum would be 240 000.
            CHECK_MESSAGE(o.Resultats("19 151,108", "848,892"), o.Montres());
        }
    }
}

TEST_CASE("toute modification d'une entrée vide les deux résultats") {
    enum class Geste { Frappe, Effacement, Collage, Coupe };
    struct Cas {
        const char* Nom;
        const char* Zone;
        Geste Fait;
        const wchar_t* Texte; // tapé, ou mis dans le presse-papiers
    };
    // clang-format off
    const std::array cas{
        Cas{"un chiffre au taux", "Pret", Geste::Frappe, L"0"},
        Cas{"un chiffre à la mensualité", "Montant", Geste::Frappe, L"5"},
        Cas{"un chiffre à la durée", "Duree", Geste::Frappe, L"1"},
        Cas{"un blanc, même nombre", "Pret", Geste::Frappe, L" "},
        Cas{"un effacement", "Montant", Geste::Effacement, L""},
        Cas{"un collage", "Duree", Geste::Collage, L"5"},
        Cas{"une coupe", "Montant", Geste::Coupe, L""},
    };
    // clang-format on
    for (const Cas& c : cas) {
        SUBCASE(c.Nom) {
            Ouverte o;
            o.PremiereLigne();
            // The clipboard is filled before the entry is clicked, so that nothing comes between
            // placing the caret and the paste.
            if (c.Fait == Geste::Collage)
                REQUIRE(Presse(c.Texte));
            const HWND zone = o.Controle(c.Zone);
            // Kept to tell two failures apart: a gesture that did not reach the entry, and an
            // entry that changed without emptying the results.
            const std::wstring avant = TexteDe(zone);
            Cliquer(zone);
            // The click leaves the caret wherever it landed; End makes the outcome predictable.
            // The rate goes from 5 to 50, the payment from 1000 to 10005 or, by an erasure, to
            // 100, and the pasted duration from 20 to 205.
            Touche(VK_END);
            switch (c.Fait) {
            case Geste::Frappe:
                Taper(c.Texte);
                break;
            case Geste::Effacement:
                Touche(VK_BACK);
                break;
            case Geste::Collage:
                Touche('V', {VK_CONTROL});
                break;
            case Geste::Coupe:
                // From the end of the text, Maj+Home selects the whole entry, so the cut leaves it
                // empty.
                Touche(VK_HOME, {VK_SHIFT});
                Touche('X', {VK_CONTROL});
                break;
            }
            CHECK_MESSAGE(Attendre([&] { return TexteDe(zone) != avant; }),
                          "l'entrée n'a pas changé");
            CHECK_MESSAGE(Attendre([&] { return o.ResultatsVides(); }), o.Montres());
        }
    }
}

TEST_CASE("deux appuis à 100 ms l'un de l'autre calculent deux fois") {
    // Le second clic, au même endroit et bien avant le délai du double-clic, arrive comme un
    // double-clic sur un bouton que l'on peint soi-même.
    Ouverte o;
    o.PremiereLigne();
    // Le premier des deux appuis ne doit pas, lui, suivre de près celui de l'exemple.
    std::this_thread::sleep_for(std::chrono::milliseconds(GetDoubleClickTime()) + 200ms);
    // Taken before the first click, so the time spent by the click and by the change of duration
    // counts within the 100 ms. If they took longer, sleep_until returns at once.
    const auto debut = std::chrono::steady_clock::now();
    Cliquer(o.Controle("Command1"));
    // La durée change entre les deux appuis : le second calcul est le seul à la voir.
    SendMessageW(o.Controle("Duree"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"10"));
    std::this_thread::sleep_until(debut + 100ms);
    Cliquer(o.Controle("Command1"));
    // 94 281,350 + 25 718,650 = 120 000, that is 120 payments of 1000. The result for 20 years
    // would remain visible, or the fields empty, if the second press were lost.
    CHECK_MESSAGE(o.Resultats("94 281,350", "25 718,650"), o.Montres());
}

TEST_CASE("un long collage est gardé entier jusqu'à la limite, refusé au-delà") {
    struct Cas {
        const char* Nom;
        std::size_t Longueur; // zéros suivis d'un 5 : le taux vaut 5
        bool Garde;
    };
    // clang-format off
    const std::array cas{
        Cas{"40 000 caractères, plus que la limite de Wine", 40'000, true},
        Cas{"juste la limite", LongueurMaxSaisie, true},
        Cas{"un de trop", LongueurMaxSaisie + 1, false},
    };
    // clang-format on
    for (const Cas& c : cas) {
        SUBCASE(c.Nom) {
            Ouverte o;
            // The rate starts at 7, unlike the pasted value: results computed at 5 % show that the
            // paste was read, and a 7 still in place shows that it was refused.
            o.Saisir(L"7", L"1000", L"20");
            // For 40 000 characters this gives 39 999 zeros and a final 5, so a text cut short at
            // its end would lose the one digit that counts.
            std::wstring taux(c.Longueur - 1, L'0');
            taux += L'5';
            REQUIRE(Presse(taux));
            const HWND pret = o.Controle("Pret");
            Cliquer(pret);
            // Everything is selected so that the paste replaces the 7 instead of being inserted
            // beside it; the length check below expects exactly the pasted length.
            Touche('A', {VK_CONTROL});
            Touche('V', {VK_CONTROL});
            if (c.Garde) {
                CHECK_MESSAGE(Attendre([&] { return TexteDe(pret).size() == c.Longueur; }, 60s),
                              "gardés : " << TexteDe(pret).size());
                // Wine met du temps à redessiner une zone de 100 000 caractères.
                Cliquer(o.Controle("Command1"));
                // The same comparison as in Resultats, but with a minute instead of its 5 seconds.
                CHECK_MESSAGE(Attendre(
                                  [&] {
                                      return o.Lire("Emprunt") == "151 525,313" &&
                                             o.Lire("Cout") == "88 474,687";
                                  },
                                  60s),
                              o.Montres());
                // Ends this turn of the loop for texts that are kept; what follows concerns a
                // refused paste.
                continue;
            }
            // La bulle de la zone dit pourquoi ; le texte d'avant reste.
            HWND bulle = nullptr;
            // Bubbles are top-level windows and a program may have several, so the message is
            // searched for in the text of each visible one.
            const bool montree = Attendre([&] {
                for (HWND b : o.P.Fenetres(TOOLTIPS_CLASSW))
                    if (Utf8(TexteDe(b)).find(MessageSaisieTropLongue) != std::string::npos)
                        bulle = b;
                return bulle != nullptr;
            });
            CHECK_MESSAGE(montree,
                          "aucune bulle ne dit « " << Nom(MessageSaisieTropLongue) << " »");
            CHECK(TexteDe(pret) == L"7");
            // Read a second time after the program has had time to work: the first reading alone
            // could come before a late change of the entry.
            Laisser(o.Form1);
            CHECK(TexteDe(pret) == L"7");
        }
    }
}

// Un résultat n'est jamais montré à côté d'une unité qu'il n'a pas comptée : une unité tapée
// (casse et blancs autour mis à part) est choisie, tout autre texte refuse le calcul.
TEST_CASE("l'unité tapée dans le champ de Multi est celle du calcul, ou le calcul est refusé") {
    struct Cas {
        const char* Nom;
        const wchar_t* Tape; // remplace le champ ; vide : le champ effacé
        WORD Fin;            // la touche qui suit, 0 pour aucune
        std::string_view Emprunt, Cout;
    };
    constexpr std::string_view Illisible = "Unité illisible";
    const std::array cas{
        Cas{"« Mois » suivi d'Entrée", L"Mois", VK_RETURN, "19 151,108", "848,892"},
        Cas{"« Mois » suivi de Tab", L"Mois", VK_TAB, "19 151,108", "848,892"},
        Cas{"« Mois » sans rien", L"Mois", 0, "19 151,108", "848,892"},
        Cas{"« mois » en minuscules", L"mois", 0, "19 151,108", "848,892"},
        Cas{"« Mois » entre blancs", L" Mois ", 0, "19 151,108", "848,892"},
        Cas{"« Annee » sans accent", L"Annee", 0, Illisible, ""},
        Cas{"« Année » retapée", L"Année", 0, "151 525,313", "88 474,687"},
        Cas{"champ effacé", L"", 0, Illisible, ""},
        Cas{"« Moi »", L"Moi", 0, Illisible, ""},
        Cas{"« Moisx » suivi de Tab", L"Moisx", VK_TAB, Illisible, ""},
    };
    for (const Cas& c : cas) {
        SUBCASE(c.Nom) {
            Ouverte o;
            o.PremiereLigne();
            // The click goes to the inner Edit and not to the centre of Multi; End followed by
            // Maj+Home then selects the whole field, whatever was there.
            Cliquer(o.ChampMulti());
            Touche(VK_END);
            Touche(VK_HOME, {VK_SHIFT});
            // Typing replaces the selection, but an empty string types nothing, so the cleared
            // field needs its own key.
            if (*c.Tape)
                Taper(c.Tape);
            else
                Touche(VK_DELETE);
            if (c.Fin)
                Touche(c.Fin);
            // The field must show the text exactly as typed, blanks and case included: « Mois »
            // between blanks is counted as months but not rewritten at this point. For « Année »
            // retyped, the text equals the initial one, and the emptied results checked next are
            // what shows that the typing arrived.
            CHECK_MESSAGE(Attendre([&] { return o.Lire("Multi") == Utf8(c.Tape); }),
                          "le champ montre « " << o.Lire("Multi") << " »");
            CHECK_MESSAGE(Attendre([&] { return o.ResultatsVides(); }),
                          "la frappe n'a pas vidé les résultats : " << o.Montres());
            // Still two elements: reading the unit from the field must not add the typed text to
            // the list.
            CHECK(SendMessageW(o.Controle("Multi"), CB_GETCOUNT, 0, 0) == 2);
            Laisser(o.Form1);
            Cliquer(o.Controle("Command1"));
            // For a refused text, the message takes the place of the first result and the second
            // stays empty, so no figure is left beside a unit it did not count.
            CHECK_MESSAGE(o.Resultats(c.Emprunt, c.Cout), o.Montres());
        }
    }
}

TEST_CASE("une unité choisie dans la liste après un champ illisible compte") {
    Ouverte o;
    // The entries are filled without calculating, so that the first press is made with the
    // unreadable unit.
    o.Saisir(L"5", L"1000", L"20");
    Cliquer(o.ChampMulti());
    Touche(VK_END);
    Touche(VK_HOME, {VK_SHIFT});
    Taper(L"xyz");
    Cliquer(o.Controle("Command1"));
    REQUIRE_MESSAGE(o.Resultats("Unité illisible", ""), o.Montres());
    // Sans élément égal au champ, la première flèche choisit peut-être « Année » : le champ le
    // montre et le calcul le compte ; la suivante choisit « Mois ».
    o.AllerA("Multi");
    for (int i = 0; i < 2 && o.Lire("Multi") != "Mois"; ++i) {
        Touche(VK_DOWN);
        Laisser(o.Form1);
    }
    REQUIRE(o.Lire("Multi") == "Mois");
    // Here it is the refusal message that must disappear from Emprunt: choosing a unit clears it
    // as it would clear a figure.
    CHECK_MESSAGE(Attendre([&] { return o.ResultatsVides(); }), "résultats non vidés");
    Laisser(o.Form1);
    Cliquer(o.Controle("Command1"));
    CHECK_MESSAGE(o.Resultats("19 151,108", "848,892"), o.Montres());
}

TEST_CASE("une frappe dans Emprunt ou Cout ne touche pas à l'autre résultat") {
    for (const char* nom : {"Emprunt", "Cout"}) {
        SUBCASE(nom) {
            Ouverte o;
            o.PremiereLigne();
            const std::string zone = nom;
            Cliquer(o.Controle(zone));
            Touche(VK_END);
            Taper(L"7");
            // Checks that nothing happens cannot poll: Attendre would succeed at its first look,
            // before the program had handled the key. The program gets time to act, then the other
            // result is read once.
            Laisser(o.Form1);
            if (zone != "Emprunt")
                CHECK(o.Lire("Emprunt") == "151 525,313");
            if (zone != "Cout")
                CHECK(o.Lire("Cout") == "88 474,687");
        }
    }
}

TEST_CASE("une frappe dans le champ de Multi vide les résultats") {
    Ouverte o;
    o.PremiereLigne();
    Cliquer(o.ChampMulti());
    Touche(VK_END);
    // The field becomes « Année7 ». Nothing is pressed or validated afterwards: the typing alone
    // must empty the results.
    Taper(L"7");
    CHECK_MESSAGE(Attendre([&] { return o.ResultatsVides(); }), o.Montres());
}

TEST_CASE("chaque entrée se nomme aux lecteurs d'écran comme sa ligne le dit") {
    // SUCCEEDED also accepts S_FALSE, given when COM was already initialised in the thread, and
    // that too must be matched by CoUninitialize. The inner block ends the objects of the case
    // before that call.
    REQUIRE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    {
        struct Cas {
            std::string Nom, Attendu;
        };
        const std::array cas{
            Cas{"Pret", "Taux du marché en % l'an"},
            Cas{"Montant", "Montant de votre mensualité"},
            Cas{"Duree", "Durée de l'emprunt"},
            Cas{"Multi", "Unité de la durée"},
            Cas{"Emprunt", "Je peux emprunter la somme de"},
            Cas{"Cout", "Coût total des intérêts"},
        };
        Ouverte o;
        for (const Cas& c : cas) {
            CAPTURE(c.Nom);
            CHECK(Utf8(NomLu(o.Controle(c.Nom))) == c.Attendu);
        }
    }
    CoUninitialize();
}

TEST_CASE("A Propos se dit aux lecteurs d'écran : l'image par son nom, l'adresse comme un lien") {
    REQUIRE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    {
        Ouverte o;
        const HWND about = o.OuvrirAPropos();
        const auto controle = [&](std::string_view nom) {
            return GetDlgItem(about, IdentifiantControle(DispositionAbout::Table, nom));
        };
        CHECK(Utf8(NomLu(controle("Picture1"))) == "Billet de cent, recto et verso");
        CHECK(RoleLu(controle("Label5")) == ROLE_SYSTEM_LINK);
    }
    CoUninitialize();
}

// Ce qu'un lecteur d'écran lit du bouton quand sa description change : les résultats à la
// pression, plus rien dès qu'une entrée change.
TEST_CASE("les résultats sont annoncés aux lecteurs d'écran") {
    REQUIRE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    {
        Ouverte o;
        // Listening starts before the first calculation so that its announcement is not missed.
        // Declared after o, it is destroyed first, and the closing brace of the block ends it
        // while COM is still initialised.
        EcouteDescriptions ecoute(o.P.Identifiant());
        const HWND bouton = o.Controle("Command1");
        // Searches from the newest event back and keeps those of the button, since other objects
        // of the program may change description too. « <aucune> » stands for no event, which has
        // to differ from an empty description, an expected value further down.
        const auto derniere = [&] {
            for (auto lue = ecoute.Lues().rbegin(); lue != ecoute.Lues().rend(); ++lue)
                if (lue->Fenetre == bouton)
                    return Utf8(lue->Description);
            return std::string("<aucune>");
        };
        const std::string attendue =
            "Je peux emprunter la somme de : 151 525,313 ; Coût total des intérêts : 88 474,687";
        o.PremiereLigne();
        // The waiting is also what makes the events arrive: they come through the messages of this
        // thread, which Attendre handles, so the list does not grow between two statements that do
        // not wait.
        CHECK_MESSAGE(Attendre([&] { return derniere() == attendue; }),
                      derniere() << " (" << ecoute.Lues().size() << " événements)");
        // Redemandé, le même résultat se dit encore.
        const std::size_t avant = ecoute.Lues().size();
        Cliquer(bouton);
        CHECK_MESSAGE(
            Attendre([&] { return ecoute.Lues().size() > avant && derniere() == attendue; }),
            derniere() << " (" << ecoute.Lues().size() << " événements, " << avant << " avant)");
        Cliquer(o.Controle("Duree"));
        Touche(VK_END);
        Taper(L"0");
        // The duration goes from 20 to 200, and the button must then be described by an empty
        // text, so that a reader does not repeat an outdated result.
        CHECK_MESSAGE(Attendre([&] { return derniere().empty(); }), derniere());
        o.AllerA("Pret");
        Touche(VK_HOME, {VK_SHIFT});
        Touche(VK_END, {VK_SHIFT});
        Taper(L"x");
        Cliquer(bouton);
        // A refusal is announced as the message alone, without the two labels that introduce the
        // figures.
        CHECK_MESSAGE(Attendre([&] { return derniere() == "Taux illisible"; }), derniere());
    }
    CoUninitialize();
}

TEST_CASE("Entrée et Espace pressent le bouton qui a le focus, et rien dans une entrée") {
    struct Cas {
        const char* Nom;
        const char* Cible;
        // This field has the name of the function Touche but hides it only inside the struct;
        // Touche(c.Touche) below calls the function with the field.
        WORD Touche;
    };
    // clang-format off
    const std::array cas{
        Cas{"Entrée sur Command1", "Command1", VK_RETURN},
        Cas{"Espace sur Command1", "Command1", VK_SPACE},
        Cas{"Entrée sur Command2", "Command2", VK_RETURN},
        Cas{"Entrée dans Pret", "Pret", VK_RETURN},
        Cas{"Entrée dans Montant", "Montant", VK_RETURN},
        Cas{"Entrée dans Duree", "Duree", VK_RETURN},
    };
    // clang-format on
    for (const Cas& c : cas) {
        SUBCASE(c.Nom) {
            Ouverte o;
            // The entries are valid but nothing is calculated yet, so results that appear can only
            // come from the key pressed below.
            o.Saisir(L"5", L"1000", L"20");
            // The focus is brought by Tab, because a click on a button would press it and spoil
            // the test.
            o.AllerA(c.Cible);
            Touche(c.Touche);
            const std::string cible = c.Cible;
            if (cible == "Command1") {
                CHECK_MESSAGE(o.Resultats("151 525,313", "88 474,687"), o.Montres());
            } else if (cible == "Command2") {
                CHECK_MESSAGE(o.P.AttendreFenetre(ClasseAbout) != nullptr,
                              "A Propos ne s'ouvre pas");
            } else {
                // In an entry the key must do nothing. Once the program has had time to react,
                // three effects are excluded: a calculation, the opening of A Propos, and a move
                // of the focus.
                Laisser(o.Form1);
                CHECK(o.ResultatsVides());
                CHECK(o.P.Fenetres(ClasseAbout).empty());
                CHECK(o.ASur(cible));
            }
        }
    }
}

TEST_CASE("le focus revient au contrôle qui l'avait quand Form1 repasse devant") {
    Ouverte o;
    const HWND about = o.OuvrirAPropos();
    REQUIRE(PremierPlan(o.Form1));
    o.AllerA("Montant");
    REQUIRE(PremierPlan(about));
    // Without this wait, the last check could succeed because the focus had not left Montant yet,
    // and not because it came back.
    REQUIRE(Attendre([&] { return !o.ASur("Montant"); }));
    REQUIRE(PremierPlan(o.Form1));
    CHECK_MESSAGE(Attendre([&] { return o.ASur("Montant"); }, 3s), "sur " << o.NomDuFocus());
}

TEST_CASE("A Propos : une seule fenêtre pour trois appuis") {
    Ouverte o;
    const HWND about = o.OuvrirAPropos();
    for (int i = 0; i < 2; ++i) {
        // The previous press puts A Propos in front, where it may cover the button; Form1 must be
        // brought back for the click to reach it.
        REQUIRE(PremierPlan(o.Form1));
        Cliquer(o.Controle("Command2"));
    }
    Laisser(o.Form1);
    const auto fenetres = o.P.Fenetres(ClasseAbout);
    CHECK(fenetres.size() == 1);
    // The same handle shows that the window was reused; one closed and opened again would also
    // count as a single window.
    CHECK(fenetres.front() == about);
    CHECK_MESSAGE(Attendre([&] { return AProposASur(about, "CommandOK"); }),
                  "le focus n'est pas sur OK");
}

TEST_CASE("A Propos réduite revient à sa taille et devant au prochain appui") {
    Ouverte o;
    const HWND about = o.OuvrirAPropos();
    PostMessageW(about, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    // The posted message returns before it is handled, so the minimised state has to be seen
    // before the next press; otherwise the restoration below would be found already true.
    REQUIRE(Attendre([&] { return IsIconic(about) != 0; }));
    REQUIRE(PremierPlan(o.Form1));
    Cliquer(o.Controle("Command2"));
    CHECK_MESSAGE(Attendre([&] { return !IsIconic(about); }), "toujours réduite");
    CHECK_MESSAGE(Attendre([&] { return GetForegroundWindow() == about; }), "pas devant");
    CHECK(o.P.Fenetres(ClasseAbout).size() == 1);
}

namespace {

// Les pixels de l'écran dans ce rectangle, 0x00RRGGBB, ligne après ligne.
struct Pixels {
    int Largeur = 0, Hauteur = 0;
    std::vector<std::uint32_t> Valeurs;
    // Rows follow one another without padding: in an image 140 wide, pixel (3, 2) is at 283. The
    // coordinates are not checked, so the caller stays within Largeur and Hauteur.
    [[nodiscard]] std::uint32_t operator()(int x, int y) const {
        return Valeurs[std::size_t(y) * std::size_t(Largeur) + std::size_t(x)];
    }
};

// Une image BGRA 32 bits de haut en bas, et ses pixels.
HBITMAP ImageBGRA(int largeur, int hauteur, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = largeur;
    // A negative height asks for rows from top to bottom; with a positive one the first row in
    // memory would be the bottom of the image. At 32 bits per pixel, rows need no padding, which
    // the indexing of Pixels relies on.
    info.bmiHeader.biHeight = -hauteur;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // The caller owns the bitmap and frees it with DeleteObject. The memory returned through bits
    // belongs to the bitmap and ends with it.
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

// Copies what the screen really shows, including any window on top, so the window to be read must
// be in front and painted before the call.
Pixels Ecran(const RECT& ecran) {
    Pixels p{ecran.right - ecran.left, ecran.bottom - ecran.top, {}};
    void* bits = nullptr;
    HBITMAP image = ImageBGRA(p.Largeur, p.Hauteur, &bits);
    REQUIRE(image != nullptr);
    HDC dc = GetDC(nullptr), memoire = CreateCompatibleDC(dc);
    HGDIOBJ avant = SelectObject(memoire, image);
    BitBlt(memoire, 0, 0, p.Largeur, p.Hauteur, dc, ecran.left, ecran.top, SRCCOPY);
    // The bitmap is taken out of the memory context before that context is deleted. Its pixels are
    // copied into the vector further down, before DeleteObject releases them.
    SelectObject(memoire, avant);
    DeleteDC(memoire);
    ReleaseDC(nullptr, dc);
    const auto* debut = static_cast<const std::uint32_t*>(bits);
    p.Valeurs.assign(debut, debut + std::size_t(p.Largeur) * std::size_t(p.Hauteur));
    // The high byte of a copied screen pixel means nothing; cleared, it lets values be compared as
    // plain 0x00RRGGBB.
    for (std::uint32_t& v : p.Valeurs)
        v &= 0xFFFFFF;
    DeleteObject(image);
    return p;
}

// billet.png lu par WIC, à part du programme (VELQUIN_BILLET), en BGRA non prémultiplié.
struct Image {
    int Largeur = 0, Hauteur = 0;
    std::vector<std::uint32_t> Valeurs; // 0xAARRGGBB
};

Image LireBillet() {
    const char* chemin = std::getenv("VELQUIN_BILLET");
    REQUIRE_MESSAGE(chemin != nullptr, "VELQUIN_BILLET ne dit pas où est billet.png");
    REQUIRE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    Image lue;
    {
        IWICImagingFactory* fabrique = nullptr;
        IWICBitmapDecoder* decodeur = nullptr;
        IWICBitmapFrameDecode* trame = nullptr;
        IWICFormatConverter* conversion = nullptr;
        UINT largeur = 0, hauteur = 0;
        // The chain stops at the first failure, leaving the later pointers null. The release loop
        // relies on this: it skips the null ones and frees the others, the last created first.
        const bool lu =
            SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_PPV_ARGS(&fabrique))) &&
            SUCCEEDED(fabrique->CreateDecoderFromFilename(
                CheminWindows(chemin).c_str(), nullptr, GENERIC_READ,
                WICDecodeMetadataCacheOnDemand, &decodeur)) &&
            SUCCEEDED(decodeur->GetFrame(0, &trame)) &&
            SUCCEEDED(fabrique->CreateFormatConverter(&conversion)) &&
            SUCCEEDED(conversion->Initialize(trame, GUID_WICPixelFormat32bppBGRA,
                                             WICBitmapDitherTypeNone, nullptr, 0,
                                             WICBitmapPaletteTypeCustom)) &&
            SUCCEEDED(conversion->GetSize(&largeur, &hauteur));
        if (lu) {
            // WIC writes the bytes in the order blue, green, red, alpha. Read as little-endian
            // integers, the bytes 10 20 30 FF become 0xFF302010, the layout that SurLeFond
            // expects.
            lue = {int(largeur), int(hauteur),
                   std::vector<std::uint32_t>(std::size_t(largeur) * hauteur)};
            if (FAILED(conversion->CopyPixels(nullptr, largeur * 4, largeur * hauteur * 4,
                                              reinterpret_cast<BYTE*>(lue.Valeurs.data()))))
                lue = {};
        }
        for (IUnknown* i : std::initializer_list<IUnknown*>{conversion, trame, decodeur, fabrique})
            if (i)
                i->Release();
    }
    CoUninitialize();
    // Tested after the interfaces are released and COM is closed, so a file that does not read
    // skips none of that cleanup. A failed copy has emptied the image and is caught here as well.
    REQUIRE_MESSAGE(lue.Largeur > 0, "billet.png ne se lit pas");
    return lue;
}

// Un pixel de l'image posé sur le fond.
std::uint32_t SurLeFond(std::uint32_t pixel, std::uint32_t fond) {
    const std::uint32_t alpha = pixel >> 24;
    std::uint32_t pose = 0;
    for (int decalage : {0, 8, 16}) {
        const std::uint32_t c = (pixel >> decalage) & 0xFF, f = (fond >> decalage) & 0xFF;
        // Adding 127 rounds to the nearest value instead of down. For a channel at 200 with alpha
        // 128 over a background at 100: (25 600 + 12 700 + 127) / 255 = 150. Alpha 255 gives the
        // pixel itself and alpha 0 the background.
        pose |= ((c * alpha + f * (255 - alpha) + 127) / 255) << decalage;
    }
    return pose;
}

// Each channel may differ by 2, which absorbs another way of rounding the transparency: 100 and
// 102 are close, 100 and 103 are not.
bool Proches(std::uint32_t a, std::uint32_t b) {
    for (int decalage : {0, 8, 16})
        if (std::abs(int((a >> decalage) & 0xFF) - int((b >> decalage) & 0xFF)) > 2)
            return false;
    return true;
}

// Le fond des boîtes d'image, en 0x00RRGGBB comme l'écran lu.
std::uint32_t FondDesImages() {
    // A COLORREF holds red in its low byte, the reverse of the pixels read from the screen: the
    // colour 0x00302010 becomes 0x00102030 here.
    const COLORREF c = GetSysColor(COLOR_WINDOW);
    return std::uint32_t(GetRValue(c)) << 16 | std::uint32_t(GetGValue(c)) << 8 | GetBValue(c);
}

// Le rectangle, dans la boîte, de ce qui diffère du fond.
RECT PeintDans(const Pixels& pixels, std::uint32_t fond) {
    // A pixel counts as painted when one channel is more than 24 away from the background, so
    // faint shades at the edges are ignored: a gap of 24 is background, 25 is image.
    const auto loin = [fond](std::uint32_t p) {
        for (int decalage : {0, 8, 16})
            if (std::abs(int((p >> decalage) & 0xFF) - int((fond >> decalage) & 0xFF)) > 24)
                return true;
        return false;
    };
    // Starts inside out so that the first painted pixel sets all four sides. Right and bottom are
    // exclusive: columns 0 to 209 give a width of 210. When nothing is painted the rectangle stays
    // inverted, with a negative width that the caller's checks refuse.
    RECT peint{pixels.Largeur, pixels.Hauteur, 0, 0};
    for (int y = 0; y < pixels.Hauteur; ++y)
        for (int x = 0; x < pixels.Largeur; ++x)
            if (loin(pixels(x, y))) {
                peint.left = std::min<LONG>(peint.left, x);
                peint.top = std::min<LONG>(peint.top, y);
                peint.right = std::max<LONG>(peint.right, x + 1);
                peint.bottom = std::max<LONG>(peint.bottom, y + 1);
            }
    return peint;
}

} // namespace

TEST_CASE("A Propos : le billet suit la densité, depuis le coin haut gauche, rogné par sa boîte") {
    // billet.png fait 140 × 149 : plus haut que sa boîte carrée de 145 pixels à 96 ppp, qui en
    // perd le bas comme dans le programme d'origine. La densité est celle de la session
    // (densite.sh en ouvre une à 144 ppp) : sous Wine 10 comme sous Windows, celle d'un écran se
    // fixe à l'ouverture de la session, et LogPixels changé en route ne change que celle du
    // système, qu'une fenêtre sensible à son écran ne suit pas.
    const int ppp = DensiteDeLaSession();
    CAPTURE(ppp);
    REQUIRE_MESSAGE(EnPixelsDeLEcran, "l'essai ne lit pas les fenêtres en pixels de l'écran");
    const Image billet = LireBillet();
    // The figures expected below rest on this size; a different image should stop the case here
    // rather than fail on thousands of pixels.
    REQUIRE(billet.Largeur == 140);
    REQUIRE(billet.Hauteur == 149);
    Ouverte o;
    const HWND about = o.OuvrirAPropos();
    REQUIRE(PremierPlan(about));
    // The pixels are taken from the screen once, without polling, so the window must have finished
    // painting first.
    Laisser(about);
    REQUIRE_MESSAGE(int(GetDpiForWindow(about)) == ppp,
                    "A Propos n'est pas à la densité de l'écran");
    const Controle& ligne = Ligne(DispositionAbout::Table.Controles, "Picture1");
    RECT boite{};
    GetWindowRect(ControleAbout(about, "Picture1"), &boite);
    const int cote = boite.bottom - boite.top;
    CAPTURE(cote);
    REQUIRE_MESSAGE(std::abs(cote - MulDiv(ligne.Cadre.Hauteur, ppp, TwipsParPouce)) <= 1,
                    "la boîte du billet n'est pas à la densité demandée");
    const Pixels vus = Ecran(boite);
    const std::uint32_t fond = FondDesImages();
    if (ppp == 96) {
        // Les pixels mêmes de l'image, sans rééchantillonnage : ses 145 premières rangées, et le
        // fond à droite de ses 140 colonnes.
        int differents = 0;
        for (int y = 0; y < vus.Hauteur; ++y)
            for (int x = 0; x < vus.Largeur; ++x) {
                const std::uint32_t attendu =
                    x < billet.Largeur && y < billet.Hauteur
                        ? SurLeFond(billet.Valeurs[std::size_t(y) * std::size_t(billet.Largeur) +
                                                   std::size_t(x)],
                                    fond)
                        : fond;
                // Every difference is counted, but the increment is tested so that only the first
                // one is reported with its position and colours; an image shifted by one pixel
                // would otherwise fill the log.
                if (!Proches(vus(x, y), attendu) && differents++ == 0) {
                    CAPTURE(x);
                    CAPTURE(y);
                    CHECK(vus(x, y) == attendu);
                }
            }
        CHECK(differents == 0);
        return;
    }
    // Agrandi avec la densité, proportions gardées : plus haut que la boîte, il la remplit de
    // haut en bas et garde sa largeur à la densité (210 pixels à 144 ppp). Entier dans la boîte,
    // il serait moins large ; à 96 ppp, il resterait à 140.
    const RECT peint = PeintDans(vus, fond);
    CAPTURE(peint.left);
    CAPTURE(peint.top);
    CAPTURE(peint.right);
    CAPTURE(peint.bottom);
    CHECK(peint.left <= 1);
    CHECK(peint.top <= 1);
    // At 144 ppp the image would be about 223 pixels high (149 × 1.5) in a box of about 217, so
    // what is painted must run the full height of the box, to within a pixel.
    CHECK(peint.bottom - peint.top >= cote - 1);
    CHECK(std::abs(int(peint.right - peint.left) - MulDiv(billet.Largeur, ppp, 96)) <= 1);
}

namespace {

// The outer rectangle comes first. Shared edges count as inside, so a window that exactly fills
// the work area passes.
bool Dans(const RECT& dehors, const RECT& dedans) {
    return dedans.left >= dehors.left && dedans.top >= dehors.top && dedans.right <= dehors.right &&
           dedans.bottom <= dehors.bottom;
}

RECT ZoneDeTravail(HWND fenetre) {
    MONITORINFO ecran{};
    // GetMonitorInfoW refuses a structure whose size is not filled in.
    ecran.cbSize = sizeof ecran;
    GetMonitorInfoW(MonitorFromWindow(fenetre, MONITOR_DEFAULTTONEAREST), &ecran);
    return ecran.rcWork;
}

RECT ClientALEcran(HWND fenetre) {
    RECT client{};
    GetClientRect(fenetre, &client);
    // Two points are converted at once, the corners of the rectangle, which moves it from client
    // to screen coordinates.
    MapWindowPoints(fenetre, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

// Entier dans la zone cliente de sa fenêtre et dans l'écran.
bool EnVue(HWND fenetre, HWND controle) {
    // Both tests are needed: a control scrolled out of its window may still lie within the screen,
    // and one inside its window may be off the screen.
    RECT r{};
    GetWindowRect(controle, &r);
    return Dans(ClientALEcran(fenetre), r) && Dans(ZoneDeTravail(fenetre), r);
}

// Comme une personne qui cherche un contrôle : Tab jusqu'à lui s'il prend le focus ; sinon la
// molette, du haut de la fenêtre vers le bas, jusqu'à ce qu'il paraisse.
bool Atteindre(HWND fenetre, HWND controle, std::size_t tabulations) {
    const auto molette = [fenetre](int cran) {
        DWORD_PTR resultat = 0;
        // The notch is a signed value in the high word: -40 passes through short and becomes
        // 0xFFD8, which the window reads back as negative. The limit of 2 seconds keeps a blocked
        // program from blocking the test.
        SendMessageTimeoutW(fenetre, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(cran))), 0,
                            SMTO_ABORTIFHUNG, 2000, &resultat);
    };
    if ((GetWindowLongW(controle, GWL_STYLE) & WS_TABSTOP) != 0) {
        const auto dessus = [&] {
            const HWND focus = Focus(fenetre);
            return focus && (focus == controle || IsChild(controle, focus));
        };
        for (std::size_t i = 0; i <= tabulations && !dessus(); ++i)
            Touche(VK_TAB);
        Laisser(fenetre);
        // Having the focus is not enough: the window must also have scrolled to show the control
        // whole, which is why it is given time just before.
        return dessus() && EnVue(fenetre, controle);
    }
    // Back to the top first, since the search below goes only downwards. It advances by a third of
    // a notch (40 of 120) so as not to jump past a position where the control is entirely in view.
    for (int i = 0; i < 50; ++i)
        molette(WHEEL_DELTA);
    for (int i = 0; i < 200 && !EnVue(fenetre, controle); ++i)
        molette(-WHEEL_DELTA / 3);
    return EnVue(fenetre, controle);
}

// Toute la fenêtre dans la zone de travail de son écran, aucun contrôle sur un autre, chacun
// entier dans sa zone cliente, au besoin une fois la fenêtre défilée jusqu'à lui.
template <std::size_t N, std::size_t M>
void VerifierDansEcran(HWND fenetre, const Fenetre<N, M>& table) {
    const RECT travail = ZoneDeTravail(fenetre);
    RECT cadre{};
    GetWindowRect(fenetre, &cadre);
    CAPTURE(travail.right);
    CAPTURE(travail.bottom);
    CAPTURE(cadre.left);
    CAPTURE(cadre.right);
    CAPTURE(cadre.bottom);
    CHECK_MESSAGE(Dans(travail, cadre), "la fenêtre sort de l'écran");
    std::vector<RECT> places;
    // The places are compared in a first pass, before anything scrolls; measured during the second
    // pass, they would be relative to different scroll positions. Each control is compared with
    // those before it, so a pair is tested once, and controls that merely touch do not overlap.
    for (std::size_t i = 0; i < N; ++i) {
        const std::string nom = Nom(table.Controles[i].Nom);
        CAPTURE(nom);
        RECT r{};
        REQUIRE(GetWindowRect(GetDlgItem(fenetre, PremierIdentifiant + int(i)), &r));
        for (std::size_t j = 0; j < places.size(); ++j) {
            RECT commun{};
            CHECK_MESSAGE(!IntersectRect(&commun, &places[j], &r),
                          "chevauche " << Nom(table.Controles[j].Nom));
        }
        places.push_back(r);
    }
    for (std::size_t i = 0; i < N; ++i) {
        const std::string nom = Nom(table.Controles[i].Nom);
        CAPTURE(nom);
        const HWND controle = GetDlgItem(fenetre, PremierIdentifiant + int(i));
        const bool vu = Atteindre(fenetre, controle, M);
        // Read again after the search, because scrolling has moved the control; these are the
        // figures shown if it is still out of view.
        RECT r{};
        GetWindowRect(controle, &r);
        CAPTURE(r.left);
        CAPTURE(r.top);
        CAPTURE(r.right);
        CAPTURE(r.bottom);
        CHECK_MESSAGE(vu, "hors de vue");
    }
}

} // namespace

TEST_CASE("à forte densité sur un écran de 1024 pixels, les fenêtres tiennent dans l'écran") {
    // À 144 ppp, la table de Form1 fait 1050 pixels de large : empilée ; A Propos tient telle
    // quelle. À 192 ppp, l'une et l'autre dépassent aussi la hauteur. La densité est celle de la
    // session (densite.sh en ouvre une à 144 et une à 192 ppp) ; à 96, tout tient tel quel.
    const int ppp = DensiteDeLaSession();
    CAPTURE(ppp);
    REQUIRE(ppp >= 96);
    Ouverte o;
    const Controle& bouton = Ligne(DispositionForm1::Table.Controles, "Command1");
    RECT r{};
    GetWindowRect(o.Controle("Command1"), &r);
    // The height of a button tells whether the program really took the density of the session. If
    // it had stayed at 96, the windows would fit easily and the case would prove nothing.
    REQUIRE_MESSAGE(
        std::abs(int(r.bottom - r.top) - MulDiv(bouton.Cadre.Hauteur, ppp, TwipsParPouce)) <= 1,
        "velquin n'est pas à " << ppp << " ppp");
    Laisser(o.Form1);
    {
        // The block limits this label to the checks of Form1; without it, failures in A Propos
        // would carry both names.
        INFO("Form1");
        VerifierDansEcran(o.Form1, DispositionForm1::Table);
    }
    const HWND about = o.OuvrirAPropos();
    Laisser(about);
    INFO("A Propos");
    VerifierDansEcran(about, DispositionAbout::Table);
}

TEST_CASE("A Propos se ferme par Échap et par OK ; Form1 reste, et la suivante est neuve") {
    struct Cas {
        const char* Nom;
        WORD Touche; // 0 : un clic sur OK
    };
    const std::array cas{Cas{"Échap", VK_ESCAPE}, Cas{"Entrée sur OK", VK_RETURN},
                         Cas{"clic sur OK", 0}};
    for (const Cas& c : cas) {
        SUBCASE(c.Nom) {
            Ouverte o;
            const HWND about = o.OuvrirAPropos();
            REQUIRE(PremierPlan(about));
            Touche(VK_TAB); // le focus passe sur l'adresse : Échap et Entrée ne dépendent pas d'OK
            if (c.Touche == VK_ESCAPE)
                Touche(VK_ESCAPE);
            else if (c.Touche == VK_RETURN) {
                // A second Tab brings the focus back from the address to OK, and it is confirmed
                // before Entrée, which would otherwise activate the address.
                Touche(VK_TAB);
                REQUIRE(Attendre([&] { return AProposASur(about, "CommandOK"); }));
                Touche(VK_RETURN);
            } else
                Cliquer(ControleAbout(about, "CommandOK"));
            // IsWindow tells a destroyed window from a hidden one. The one opened next must
            // therefore be new, with its focus on OK although it had been moved in this one.
            CHECK_MESSAGE(Attendre([&] { return !IsWindow(about); }), "A Propos reste ouverte");
            CHECK(IsWindow(o.Form1));
            REQUIRE(PremierPlan(o.Form1));
            const HWND suivante = o.OuvrirAPropos();
            CHECK(Attendre([&] { return AProposASur(suivante, "CommandOK"); }));
        }
    }
}

TEST_CASE("l'adresse sans programme de messagerie : le message en français, l'adresse à copier") {
    HKEY cle = nullptr;
    const bool associe = RegOpenKeyExW(HKEY_CLASSES_ROOT, L"mailto\\shell\\open\\command", 0,
                                       KEY_READ, &cle) == ERROR_SUCCESS;
    if (cle)
        RegCloseKey(cle);
    // With a program registered, the address would start it and no message would appear, so the
    // case stops before opening anything.
    REQUIRE_MESSAGE(!associe, "mailto: a un programme dans ce préfixe Wine : le retirer d'abord "
                              "(wine reg delete 'HKLM\\Software\\Classes\\mailto' /f)");

    struct Cas {
        const char* Nom;
        WORD Touche; // 0 : un clic
    };
    const std::array cas{Cas{"clic", 0}, Cas{"Entrée", VK_RETURN}, Cas{"Espace", VK_SPACE}};
    for (const Cas& c : cas) {
        SUBCASE(c.Nom) {
            Ouverte o;
            const HWND about = o.OuvrirAPropos();
            REQUIRE(PremierPlan(about));
            if (c.Touche) {
                Touche(VK_TAB);
                REQUIRE_MESSAGE(Attendre([&] { return AProposASur(about, "Label5"); }),
                                "Tab n'atteint pas l'adresse");
                Touche(c.Touche);
            } else {
                Cliquer(ControleAbout(about, "Label5"));
            }
            const HWND message = o.P.AttendreFenetre(ClasseSansMessagerie);
            REQUIRE_MESSAGE(message != nullptr, "pas de message");
            CHECK(GetWindow(message, GW_OWNER) == about);
            const std::string_view attendu = DispositionAbout::MessageSansMessagerie;
            // Only the first line is searched for, which does not depend on how the control stores
            // line breaks. Without a line break, find gives npos and substr keeps the whole text.
            const std::string premiere = Nom(attendu.substr(0, attendu.find('\n')));
            const std::string texte = Utf8(TexteDe(GetDlgItem(message, IdentifiantMessage)));
            CAPTURE(texte);
            CHECK(texte.find(premiere) != std::string::npos);
            const HWND adresse = GetDlgItem(message, IdentifiantAdresse);
            CHECK(Utf8(TexteDe(adresse)) == Nom(AdresseContact));
            CHECK_MESSAGE((GetWindowLongW(adresse, GWL_STYLE) & ES_READONLY) != 0,
                          "l'adresse n'est pas en lecture seule");
            Cliquer(GetDlgItem(message, IDOK));
            CHECK_MESSAGE(Attendre([&] { return !IsWindow(message); }), "le message reste");
            // Closing the message must leave its owner open: OK belongs to the message alone.
            CHECK(IsWindow(about));
        }
    }
}

TEST_CASE("Alt+F4 ferme Form1 et termine le programme, sauf si A Propos reste ouverte") {
    SUBCASE("Form1 seule") {
        Ouverte o;
        Touche(VK_F4, {VK_MENU});
        // Starts at 1, so a code that was not filled in cannot pass for a normal end.
        DWORD code = 1;
        CHECK_MESSAGE(o.P.AttendreFin(10s, code), "le programme continue");
        CHECK(code == 0);
    }
    SUBCASE("A Propos ouverte") {
        Ouverte o;
        const HWND about = o.OuvrirAPropos();
        REQUIRE(PremierPlan(o.Form1));
        Touche(VK_F4, {VK_MENU});
        CHECK(Attendre([&] { return !IsWindow(o.Form1); }));
        DWORD code = 1;
        // Here the wait must fail: the program has to live through a full second after Form1 is
        // destroyed, A Propos being its last window. Closing that one then ends it with code 0.
        CHECK_MESSAGE(!o.P.AttendreFin(1s, code), "le programme s'arrête avec A Propos ouverte");
        REQUIRE(PremierPlan(about));
        Touche(VK_F4, {VK_MENU});
        CHECK_MESSAGE(o.P.AttendreFin(10s, code), "le programme continue");
        CHECK(code == 0);
    }
}
