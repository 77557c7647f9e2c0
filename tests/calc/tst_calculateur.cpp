// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/Calculateur.h"
#include "calc/Formule.h"
#include "calc/Reference.h"
#include "calc/Unites.h"
#include "tests/Bits.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <doctest/doctest.h>
#include <limits>
#include <string>
#include <string_view>

namespace {

// The four texts as a user would type them, in the order used by every row of the table. They are
// views, so a text built at run time must outlive the row that names it.
struct Saisie {
    std::string_view taux, mensualite, duree, unite;
};

// Starts from a new calculator each time, so nothing is left over from another row. The texts go
// through the same setters as in the tests further down, with the unit last.
Calculateur Saisir(const Saisie& s) {
    Calculateur c;
    c.ChangerTaux(s.taux);
    c.ChangerMensualite(s.mensualite);
    c.ChangerDuree(s.duree);
    c.ChoisirUnite(s.unite);
    return c;
}

std::string Texte(std::string_view s) {
    return std::string(s);
}

// One row of the table. When no amount can be shown, emprunt holds the message expected in its
// place and cout is empty.
struct Resultat {
    std::string_view nom;
    Saisie saisie;
    std::string_view emprunt, cout;
};

} // namespace

// A calculator nobody has touched must already be usable: every number is zero, and a calculation
// gives two amounts, not a message.
TEST_CASE("départ") {
    const Calculateur c;
    CHECK(c.TauxAnnuel() == 0.0);
    CHECK(c.TauxMensuel() == 0.0);
    CHECK(c.Mensualite() == 0.0);
    CHECK(c.NbUnites() == 0.0);
    // The starting unit is the first one in Unites, so reordering that list changes what a new
    // calculator does.
    CHECK(c.MoisParUnite() == Unites.front().MoisParUnite);
    // Le bouton pressé au démarrage : un prêt sans intérêts ni mensualités.
    const auto [emprunt, cout] = c.Calculer();
    // Zero is displayed with its three decimals and a comma.
    CHECK(emprunt == "0,000");
    CHECK(cout == "0,000");
}

TEST_CASE("résultats") {
    constexpr std::string_view annee = "Année";
    constexpr std::string_view illisible[] = {Message::TauxIllisible, Message::MensualiteIllisible,
                                              Message::DureeIllisible};
    constexpr std::string_view impossible = Message::TauxImpossible;
    constexpr std::string_view tropGrand = Message::TropGrand;
    const std::string troisCentDix(310, '1');
    // Des taux au-delà des doubles, écrits avec de longs zéros devant leur exposant.
    const std::string cinquanteZeros = "0," + std::string(50, '0') + "1e400";
    const std::string huitMilleZeros = "0," + std::string(8000, '0') + "1e9999";
    // Une mensualité à 10^-336 sous 0,000505 : la somme, à 12 %, est à 10^-336 sous un demi.
    const std::string presDuDemi = "0,000504" + std::string(330, '9');
    const std::string presDuDemiNegatif = "-" + presDuDemi;
    // Mille chiffres significatifs, puis mille et un.
    const std::string milleChiffres = "0,000504" + std::string(997, '9');
    const std::string milleEtUnChiffres = "0,000504" + std::string(998, '9');
    // Un demi au taux nul, puis cent mille zéros et un : au-delà des doubles et de la longueur.
    const std::string demiEtCentMilleZeros = "0,0005" + std::string(100000, '0') + "1";
    const std::string sousLeDemiCentMilleNeuf = "0,0004" + std::string(100000, '9');
    // À 12 % sur un mois, la somme est la mensualité sur 1,01 : 0,0005 pour 0,000505.
    const std::string centMilleNeufSousLeDemi = "0,000504" + std::string(100000, '9');
    const std::string centMilleChiffresAuDessusDuDemi =
        "0,000505" + std::string(24, '0') + "1" + std::string(100000, '7');
    const std::string dureeCentMilleChiffres = "0,000" + std::string(100000, '3');
    // Au taux nul, une durée coupée à mille chiffres tout près d'un demi : coupée, elle ne
    // tranche plus, entière, elle le ferait.
    const std::string dureeMilleNeuf = "0,0004" + std::string(1000, '9') + "8";
    // Un taux infime sur un total à 10^-400 au-dessus d'un demi, bien moins que ce que le taux
    // retire : un flottant de 1024 bits ne voit pas cet écart.
    // Mille et un chiffres à 10^-1001 au-dessus de -1200 % : coupé, le taux bouge 1 + r de 10 %.
    const std::string presDeMoins1200 = "-1199," + std::string(1001, '9');
    // Sur -0,02 mois à ce taux, la somme vaut -0,0005 - 5 × 10^-25 ; coupé, e^x la ramène sous
    // le demi.
    const std::string juste5e24SurLeDemi = "0,0005" + std::string(19, '0') + "465";
    // Un demi-millième et 10^-100 : moins que ce qu'un taux de 1e-60 retire en un mois.
    const std::string demiEtUnCentieme = "0,0005" + std::string(95, '0') + "1";
    // Une durée de 1097 chiffres, 10^-100 sous 0,0001 : coupée, cinq fois elle reste sous le demi.
    const std::string dureeSousLeDemiCoupee =
        "0,0000" + std::string(96, '9') + "8" + std::string(1000, '1');
    // 1 + r vaut 10^-990 : à 2048 bits, il n'en reste aucun chiffre, ni de ln(1 + r).
    const std::string dixPuissanceMoins990 = "-1199," + std::string(986, '9') + "88";
    // 1 + r vaut 3 × 10^-607 : à 2048 bits, il n'en reste que dix chiffres, et sur 10^14 mois x
    // n'y est sûr qu'à dix mille près.
    const std::string troisPuissanceMoins607 = "-1199," + std::string(603, '9') + "64";
    // 1 + r vaut 1,75 × 10^-607 : sur 1,14 mois, à 2048 bits, x tient sous 1600 mais n'y est sûr
    // qu'à 10^-6 près.
    const std::string unVirgule75PuissanceMoins607 = "-1199," + std::string(603, '9') + "79";
    const std::string dixPuissanceMoins990Coupe = dixPuissanceMoins990 + std::string(9, '0') + "1";
    // Sur un mois et demi, ce taux multiplie la mensualité par 10^1485 : 0,0005 à 2 × 10^-247
    // sous le demi, à 9 × 10^-243 au-dessus.
    const std::string sousLeDemiApres1485 = "4," + std::string(242, '9') + "8e-1489";
    const std::string surLeDemiApres1485 = "5," + std::string(238, '0') + "9e-1489";
    // À 12 %, m / r vaut 0,0005 (1 + 10^-990) ; sur ces 229 093,8… mois, la somme
    // dépasse le demi de 8 397 000 × 2^-4095 de lui, à peine plus que la borne à 4096 bits.
    const std::string mensualiteDixPuissance990 = "0,000005" + std::string(989, '0') + "5";
    const std::string dureeAuBordDe4096Bits =
        "229093,81363317351860459080824725936204756474537267528339821421210233702780402881109171951"
        "291209323604395218880768393099870638254203233997255758417093757479301567462999204188766937"
        "02525196759411421020320905120060256572770414836276994156279131005155779";
    // (1 + 10^-612) (1 - 10^-612) : sur 10^2000 mois, un total 1,0005 (1 - 10^-1224).
    const std::string mensualiteSousLeDemi = "1,0005" + std::string(607, '0') + "10005e-2000";
    const std::string dureeSousLe2000 = "0," + std::string(612, '9') + "e2000";
    // Moins un mois, à 10^-60 mois près.
    const std::string presDeMoinsUnMois = "-0," + std::string(60, '9');
    // 10^-60 au-dessus de -1200 % : 192 bits ne séparent pas 1 + r de zéro.
    const std::string soixanteNeuf = "-1199," + std::string(60, '9');
    // Une durée de 1099 chiffres, 10^-100 sous 0,000075 : soixante fois, juste sous un demi.
    const std::string dureeAnneesSousLeDemi =
        "0,0000749" + std::string(95, '9') + "8" + std::string(1000, '1');
    // Une durée de 1001 chiffres qui, coupée, reste à deux unités de son dernier chiffre sous le
    // demi.
    const std::string dureeDeuxUnitesSousLeDemi = "0,0004" + std::string(998, '9') + "85";
    // La même, en mensualité : coupée, une unité de plus au dernier chiffre la laisse sous le demi.
    const std::string mensualiteDeuxUnitesSousLeDemi = "0,0004" + std::string(998, '9') + "81";
    // Un total à 3 × 10^-420 au-dessus d'un demi, assez de chiffres pour qu'un flottant de 1024
    // bits l'arrondisse : son erreur seule le séparerait du demi.
    const std::string auDessusDuDemiArrondi =
        "98765432109876543,2105" + std::string(415, '0') + "3";
    const std::string auDessusDuDemi = "100000000000000000,0005" + std::string(395, '0') + "1";
    // Des nombres exacts en binaire : 2^-31 × 1,2, puis 10^-3 (1 + 2^-31 × 0,75) ; la somme, sur
    // un demi-mois, est un demi exact d'une puissance fractionnaire.
    const std::string tauxBinaire = "5,58793544834339239724130266040447168052196502685546875e-7";
    const std::string mensualiteBinaire =
        "1,00000000034924596550790949767151261085018632002174854278564453125e-3";
    // Quarante mille zéros devant un 5 : un seul chiffre significatif.
    const std::string quaranteMilleZeros = std::string(40000, '0') + "5";
    // 5 × 10^-64 au-dessus d'un demi : à 1200 % sur 199 mois, 2^-199 la ramène juste dessous.
    const std::string demiEtCinqE64 = "0,0005" + std::string(59, '0') + "5";
    // Un taux de mille chiffres et une mensualité à 10^-400 au-dessus d'un demi : sur un mois, la
    // somme est à 4 × 10^-1400 au-dessus du demi, hors de portée de 4096 bits.
    const std::string tauxMilleChiffres = "2,3" + std::string(998, '9') + "e-394";
    const std::string demiEtDixE400 = "0,0005" + std::string(395, '0') + "1";
    // Coupée à mille chiffres, 7 × 10^-1003 au-dessus de 0,000505 : à 12 % sur un mois, la somme
    // dépasse le demi d'une fois et demie ce que la coupe peut avoir perdu.
    const std::string coupeeAuDessusDuDemi = "0,000505" + std::string(996, '0') + "71";
    // 5 × 10^7995 × (10^999 + 1) : sur une base de 10^8998 + 1, le demi apparent de 3000 mois
    // voudrait une puissance égale à 1 / (10^999 + 1), que sa taille seule réfute.
    const std::string mensualiteMilleChiffres = "5" + std::string(998, '0') + "5e7995";
    // À 12 %, une durée près de 0,00123 mois coupée à mille chiffres : la somme coupée est à
    // 2 × 10^-1001 sous 5,0005, la tapée à 4 × 10^-999 au-dessus. Sur si peu de mois, l'erreur
    // de la durée passe toute dans la somme.
    const std::string dureeCoupeePresDe123 =
        "0,00123" + std::string(996, '4') + "7" + std::string(8, '9');
    const std::string mensualiteSousLeDemiCoupe =
        "4071,05554493597860344190683815980389787761902919758005540505675635756674203434938936768"
        "6558887131995486575574084914848021977216217546747230029707530321880520784680589023133218"
        "0577095243807206174128851028784545286154613929095695375870275171924656003227471880057679"
        "3260652305345385440996227392979080310792780323925286742651951867626933366996452971115592"
        "2311121334508284403774650299266927642706344689515719205420106780974297225297535883273757"
        "5720643437627892768402195116581079565155783714634231835150854945512630868388610861467309"
        "6190427508112305015909417967046748975616945392863215799111963932647892093502464732858636"
        "5197417635622560061599438220517151338776630933334254055275567099994477215625221641506499"
        "4189623668492699727017492244699091847464818378215598139986553554444944011495757690135501"
        "6184303375825929537711071024506100516156104504765771317914848535927299319967326416767406"
        "2209801205275912944215454438739765573113666406129156512470902482749231737949764580909074"
        "345440372238644239417105002458447";
    // Taux et mensualité coupés, 150,1712 mois à -12,55... % : l'erreur du taux y compte deux
    // fois, autant que les deux coupes ensemble. La somme coupée est à 1,7 × 10^-1000 sous
    // 0,7775, la tapée à 2,7 × 10^-1000 au-dessus.
    const std::string tauxCoupeMoins12 = "-12," + std::string(998, '5') + "1";
    const std::string mensualiteCoupeeSousLeDemi =
        "0,00211155235687599428564454304852365598726577899823624003195142022022813900522614827030"
        "3155583220301738552281333662266690597567229461697626902554116261693274152248185732433382"
        "2034091563958035361110559605956275956043922684575520890929014715135480598488243232009876"
        "6966038952597175163426188413379225537019090836667541366948379912467521930156519256856787"
        "5918304152107764535561365690079098916358764457677298396425406938986162171086160759625577"
        "6310925746265928897329255987262956337869069887099726101227587305295524002910521463511095"
        "6703378387189176509803001509600025014077123082229131632449707422848782199836436620407539"
        "9115503931057008212755656019873161570884111308032287381342370756802706409568174088184794"
        "4683748245174060160661010114793624623087867419691364139973373046115770651909072347694682"
        "9506599685743113753775659102637933761741647244703359470724568498997917620033165577435967"
        "9096996179934167915186461810523526287927243007800755762830051025932518973169990568543027"
        "671687799947784810117396764790258680" +
        std::string(6, '9');

    // clang-format off
    const std::array lignes{
        Resultat{"20 ans à 5 %", {"5", "1000", "20", annee}, "151 525,313", "88 474,687"},
        Resultat{"36 mois à 6 %", {"6", "500", "36", "Mois"}, "16 435,508", "1 564,492"},
        Resultat{"15 ans à 4,5 %", {"4,5", "800", "15", annee}, "104 576,081", "39 423,919"},
        Resultat{"un an et demi", {"5", "1000", "1,5", annee}, "17 306,867", "693,133"},
        Resultat{"durée nulle", {"5", "1000", "0", annee}, "0,000", "0,000"},
        Resultat{"durée vide", {"5", "1000", "", annee}, "0,000", "0,000"},
        Resultat{"mensualité vide", {"5", "", "20", annee}, "0,000", "0,000"},
        Resultat{"taux négatif", {"-2", "1000", "10", annee}, "132 963,941", "-12 963,941"},
        Resultat{"taux nul", {"0", "1000", "20", annee}, "240 000,000", "0,000"},
        Resultat{"taux vide", {"", "1000", "20", "Mois"}, "20 000,000", "0,000"},
        Resultat{"taux minuscule", {"1e-9", "1000", "20", annee}, "240 000,000", "0,000"},
        Resultat{"durée négative", {"5", "1000", "-1", annee}, "-12 278,855", "278,855"},
        Resultat{"taux illisible", {"12abc", "1000", "20", annee}, illisible[0], ""},
        Resultat{"mensualité illisible", {"5", "1000 $", "20", annee}, illisible[1], ""},
        Resultat{"durée illisible", {"5", "1000", "vingt", annee}, illisible[2], ""},
        Resultat{"le taux d'abord", {"x", "y", "z", annee}, illisible[0], ""},
        Resultat{"mensualité collée avec sa fin de ligne", {"5", "1000\n", "20", annee}, "151 525,313", "88 474,687"},
        Resultat{"durée collée d'une page web", {"5", "1000", "\u200B20\uFEFF", annee}, "151 525,313", "88 474,687"},
        Resultat{"fin de ligne dans la mensualité", {"5", "1\n000", "20", annee}, illisible[1], ""},
        Resultat{"mensualité tapée au demi", {"0", "1000,0625", "1", "Mois"}, "1 000,063", "0,000"},
        Resultat{"mensualité tapée au demi, négative", {"0", "-1000,0625", "1", "Mois"}, "-1 000,063", "0,000"},
        Resultat{"mensualité tapée près du demi", {"0", "1000,0624", "1", "Mois"}, "1 000,062", "0,000"},
        Resultat{"demi qui passe au million", {"0", "1999999,9995", "1", "Mois"}, "2 000 000,000", "0,000"},
        Resultat{"près du demi qui passe au million", {"0", "1999999,9994", "1", "Mois"}, "1 999 999,999", "0,000"},
        Resultat{"demi qui passe au millier", {"0", "999,9995", "1", "Mois"}, "1 000,000", "0,000"},
        Resultat{"plus petit demi", {"0", "0,0005", "1", "Mois"}, "0,001", "0,000"},
        Resultat{"demi tapé, stocké en dessous", {"0", "1,0005", "1", "Mois"}, "1,001", "0,000"},
        Resultat{"demi tapé, une décimale", {"0", "99999,95", "1", "Mois"}, "99 999,950", "0,000"},
        Resultat{"sous le plus petit demi", {"0", "0,0004999", "1", "Mois"}, "0,000", "0,000"},
        Resultat{"taux de -1200 %", {"-1200", "1000", "20", annee}, impossible, ""},
        Resultat{"taux de -1200 %, mensualité nulle", {"-1200", "0", "20", annee}, impossible, ""},
        Resultat{"taux juste au-dessus de -1200 %", {"-1199,88", "1", "1", "Mois"}, "10 000,000", "-9 999,000"},
        Resultat{"base négative, durée fractionnaire", {"-2400", "1000", "1,5", "Mois"}, impossible, ""},
        Resultat{"base négative, durée entière", {"-2400", "1000", "2", "Mois"}, impossible, ""},
        Resultat{"taux de -2400 % sur 20 ans", {"-2400", "1000", "20", annee}, impossible, ""},
        Resultat{"taux de -1300 % sur un an", {"-1300", "1000", "1", annee}, impossible, ""},
        Resultat{"taux de moins l'infini", {"-1e400", "1000", "1", annee}, impossible, ""},
        Resultat{"taux impossible, mensualité nulle", {"-2400", "0", "20", annee}, impossible, ""},
        Resultat{"taux impossible, durée nulle", {"-1300", "1000", "0", annee}, impossible, ""},
        Resultat{"taux de -8e9 %, mensualité nulle", {"-8e9", "0", "301", "Mois"}, impossible, ""},
        Resultat{"mensualité infinie", {"5", "1e400", "20", annee}, tropGrand, ""},
        Resultat{"taux infini", {"1e400", "1000", "20", annee}, "0,000", "240 000,000"},
        Resultat{"taux infini, mensualité nulle", {"1e400", "0", "20", annee}, "0,000", "0,000"},
        Resultat{"310 chiffres de mensualité", {"5", troisCentDix, "20", annee}, tropGrand, ""},
        Resultat{"durée trop longue", {"5", "1000", "1e306", annee}, tropGrand, ""},
        Resultat{"durée de 1e308 ans, mensualité nulle", {"51e301", "0", "1e308", annee}, "0,000", "0,000"},
        Resultat{"durée de 1e308 ans, taux nul", {"0", "1e-300", "1e308", annee}, "1 200 000 000,000", "0,000"},
        Resultat{"durée de 1e308 ans", {"5", "1000", "1e308", annee}, tropGrand, ""},
        Resultat{"capital hors des doubles", {"-1000", "1e300", "1000", annee}, tropGrand, ""},
        Resultat{"taux très négatif sur 296 mois", {"-98,04", "6250", "296", "Mois"}, "6 921 831 181 810 833,223", "-6 921 831 179 960 833,223"},
        Resultat{"440 ans à 10,24 %", {"10,24", "6413", "440", annee}, "751 523,437", "33 109 116,563"},
        Resultat{"coût de treize chiffres", {"8,15", "819057848,38", "593", annee}, "120 597 474 608,098", "5 707 818 174 463,982"},
        Resultat{"mensualité de 1e11", {"5", "1e11", "20", annee}, "15 152 531 307 432,259", "8 847 468 692 567,741"},
        Resultat{"mensualité de 1e300", {"5", "1e300", "20", annee}, tropGrand, ""},
        Resultat{"demi exact à 1200 %", {"1200", "0,001", "1", "Mois"}, "0,001", "0,001"},
        Resultat{"demi d'une puissance fractionnaire", {"3600", "6,003", "0,5", "Mois"}, "1,001", "2,001"},
        Resultat{"demi dans un produit", {"0", "1000,0125", "5", "Mois"}, "5 000,063", "0,000"},
        Resultat{"juste sous la limite", {"0", "999999999999999999999,9994", "1", "Mois"}, "999 999 999 999 999 999 999,999", "0,000"},
        Resultat{"à la limite", {"0", "999999999999999999999,9995", "1", "Mois"}, tropGrand, ""},
        Resultat{"puissance sous 2^-4096, demi qui recule", {"80", "795,3259", "44000", "Mois"}, "11 929,888", "34 982 409,712"},
        Resultat{"puissance de 2^-1e6, demi qui recule", {"1200", "0,0005", "1e6", "Mois"}, "0,000", "500,000"},
        Resultat{"taux minuscule, demi qui recule sous la limite", {"1e-60", "999999999999999999999,9995", "1", "Mois"}, "999 999 999 999 999 999 999,999", "0,000"},
        Resultat{"taux minuscule, demi qui recule", {"1e-400", "0,0005", "1", "Mois"}, "0,000", "0,000"},
        Resultat{"taux minuscule négatif, demi qui avance", {"-1e-400", "0,0005", "1", "Mois"}, "0,001", "0,000"},
        Resultat{"taux juste au-dessus de -1200 %, lu -1200", {"-1199,99999999999999999999", "1", "0,01", "Mois"}, "0,701", "-0,691"},
        Resultat{"demi au taux nul, onze chiffres", {"0", "13 717 308 790,0005", "1", "Mois"}, "13 717 308 790,001", "0,000"},
        Resultat{"demi au taux nul, inexact en binaire", {"0", "0,5005", "1", "Mois"}, "0,501", "0,000"},
        // Deux et trois unités binaires sous le demi : l'arrondi exact les met tous deux dessous.
        Resultat{"deux unités binaires sous le demi", {"0", "1000,0624999999998", "1", "Mois"}, "1 000,062", "0,000"},
        Resultat{"trois unités binaires sous le demi", {"0", "1000,0624999999997", "1", "Mois"}, "1 000,062", "0,000"},
        Resultat{"quinze neuf qui passent aux cent milliards", {"0", "99 999 999 999,99997", "1", "Mois"}, "100 000 000 000,000", "0,000"},
        Resultat{"taux de 1e349 après cinquante zéros", {cinquanteZeros, "1000", "20", annee}, "0,000", "240 000,000"},
        Resultat{"taux de 1e1998 après huit mille zéros", {huitMilleZeros, "1000", "20", annee}, "0,000", "240 000,000"},
        Resultat{"taux nul, mensualité nulle, durée hors des doubles", {"0", "0", "1e400", annee}, "0,000", "0,000"},
        Resultat{"mensualité sous les doubles, puissance qui approche la limite", {"100", "1e-1000", "-29312", "Mois"}, "-106 179 314 227 395 756 697,072", "106 179 314 227 395 756 697,072"},
        Resultat{"mensualité sous les doubles, puissance qui laisse des millièmes", {"100", "1e-1000", "-28675", "Mois"}, "-0,008", "0,008"},
        Resultat{"mensualité sous les doubles, puissance qui ne laisse rien sur un demi-mois de plus", {"100", "1e-1000", "-28000,5", "Mois"}, "0,000", "0,000"},
        // e^x immense, ramené à un centime par la mensualité et par 1 / r = 100.
        Resultat{"12 % sur -200000 mois, mensualité sous les doubles, somme de -0,012", {"12", "6,5335404305351584758e-869", "-200000", "Mois"}, "-0,012", "0,012"},
        Resultat{"taux nul écrit négatif, mensualité sous les doubles", {"-0,000e308", "-1e-500", "1", "Année"}, "0,000", "0,000"},
        Resultat{"près d'un demi, 330 neuf", {"12", presDuDemi, "1", "Mois"}, "0,000", "0,000"},
        Resultat{"près d'un demi, 330 neuf, négatif", {"12", presDuDemiNegatif, "1", "Mois"}, "0,000", "0,000"},
        Resultat{"près d'un demi, mille chiffres", {"12", milleChiffres, "1", "Mois"}, "0,000", "0,000"},
        Resultat{"près d'un demi, mille et un chiffres", {"12", milleEtUnChiffres, "1", "Mois"}, Message::MensualiteTropLongue, ""},
        Resultat{"demi au taux nul, cent mille zéros puis un", {"0", demiEtCentMilleZeros, "1", "Mois"}, "0,001", "0,000"},
        Resultat{"cent mille neuf sous un demi à 12 %", {"12", centMilleNeufSousLeDemi, "1", "Mois"}, Message::MensualiteTropLongue, ""},
        Resultat{"cent mille chiffres au-dessus d'un demi à 12 %", {"12", centMilleChiffresAuDessusDuDemi, "1", "Mois"}, "0,001", "0,000"},
        Resultat{"taux nul, cent mille neuf sous un demi", {"0", sousLeDemiCentMilleNeuf, "1", "Mois"}, Message::MensualiteTropLongue, ""},
        Resultat{"taux nul, durée de cent mille chiffres", {"0", "0,5", dureeCentMilleChiffres, "Mois"}, "0,000", "0,000"},
        Resultat{"taux de quarante mille zéros et un cinq", {quaranteMilleZeros, "1000", "20", annee}, "151 525,313", "88 474,687"},
        Resultat{"taux d'exposant saturé", {"1e100000000000000000", "1000", "20", annee}, Message::TauxTropLong, ""},
        Resultat{"taux d'exposant saturé derrière des décimales", {"0,001e100000000000000000", "1000", "20", annee}, Message::TauxTropLong, ""},
        Resultat{"durée d'exposant saturé", {"5", "1000", "1e-100000000000000000", annee}, Message::DureeTropLongue, ""},
        Resultat{"taux de 1e99999999999999999", {"1e99999999999999999", "1000", "20", annee}, "0,000", "240 000,000"},
        Resultat{"taux zéro d'exposant saturé", {"0e100000000000000000", "1e-400", "20", annee}, "0,000", "0,000"},
        Resultat{"mensualité zéro d'exposant saturé", {"1e400", "0e100000000000000000", "20", annee}, "0,000", "0,000"},
        Resultat{"durée zéro d'exposant saturé", {"5", "1e400", "0e100000000000000000", annee}, "0,000", "0,000"},
        Resultat{"durée de 1e-99999999999999999", {"5", "1000", "1e-99999999999999999", annee}, "0,000", "0,000"},
        Resultat{"mensualité de 1e99999999999999999 sur 1e-99999999999999999 mois", {"0", "1e99999999999999999", "1e-99999999999999999", "Mois"}, "1,000", "0,000"},
        Resultat{"taux de 1e-99999999999999999, mensualité de 1e99999999999999999 sur 1e-99999999999999999 mois", {"1e-99999999999999999", "1e99999999999999999", "1e-99999999999999999", "Mois"}, "1,000", "0,000"},
        Resultat{"taux de 1e400 sur 20 ans", {"1e400", "1000", "20", annee}, "0,000", "240 000,000"},
        Resultat{"taux nul, mensualité de 1e-400 sur 1e400 ans", {"0", "1e-400", "1e400", annee}, "12,000", "0,000"},
        Resultat{"5 %, mensualité de 1e-400 sur 1e400 mois", {"5", "1e-400", "1e400", "Mois"}, "0,000", "1,000"},
        Resultat{"5 %, mensualité de 1e-2000 sur 1,5e2000 mois", {"5", "1e-2000", "1,5e2000", "Mois"}, "0,000", "1,500"},
        Resultat{"5 % sur près de 1e2000 mois, intérêts à 10^-1224 sous un demi", {"5", mensualiteSousLeDemi, dureeSousLe2000, "Mois"}, "0,000", "1,000"},
        Resultat{"mensualité de 1e400 sur 1e-400 ans", {"5", "1e400", "1e-400", annee}, "11,975", "0,025"},
        Resultat{"taux de 1e400, mensualité de 1e400", {"1e400", "1e400", "1", "Mois"}, tropGrand, ""},
        Resultat{"taux de 1e-400, mensualité de 1e400 sur 1e-400 mois", {"1e-400", "1e400", "1e-400", "Mois"}, "1,000", "0,000"},
        Resultat{"taux zéro groupé", {"0 125", "1000", "20", annee}, illisible[0], ""},
        Resultat{"taux de deux zéros groupés", {"00 005", "1000", "20", annee}, illisible[0], ""},
        Resultat{"taux négatif zéro groupé", {"-0 125", "1000", "20", annee}, illisible[0], ""},
        Resultat{"mensualité zéro groupée", {"5", "0 500", "20", annee}, illisible[1], ""},
        // La borne du chemin rapide au taux nul, sur des mois par milliers de milliards de milliards.
        Resultat{"taux nul, durée de 4e305 ans, près d'un demi", {"0", "1,4857e-306", "4,1666666666666667e305", annee}, "7,429", "0,000"},
        Resultat{"taux nul, durée sous les doubles, près d'un demi", {"0", "1,6e299", "2,4565625e-299", "Mois"}, "3,931", "0,000"},
        Resultat{"taux de 1e-300 sur 4e306 mois", {"1e-300", "3,75e-310", "4e306", "Mois"}, "0,000", "0,001"},
        Resultat{"taux de 1e-2000 sur 1e40 mois", {"1e-2000", "100", "1e40", "Mois"}, tropGrand, ""},
        Resultat{"taux de -12345,6 %, mensualité sous les doubles", {"-12345,6", "1e-400", "1", "Mois"}, impossible, ""},
        Resultat{"taux de -600 %, mensualité sous les doubles, durée hors des doubles", {"-600", "1e-1000", "1e600", "Mois"}, tropGrand, ""},
        // Tout près de -1200 %, les bornes des deux chemins.
        Resultat{"taux de -1199,557553 %, mensualité minuscule", {"-1199,557553", "7,16097862628300457e-53", "14,43", "Mois"}, "0,002", "-0,002"},
        Resultat{"taux à 10^-43 au-dessus de -1200 %", {"-1,1999999999999999999999999999999999999999999e3", "1e-43", "1", "Mois"}, "1,200", "-1,200"},
        Resultat{"1 + r de 10^-990, puissance immense qui ramène la somme à 0,6", {dixPuissanceMoins990, "6e-1486", "1,5", "Mois"}, "0,600", "-0,600"},
        Resultat{"1 + r de 3 × 10^-607 sur 10^14 mois, puissance qui ramène la somme à 5,7", {troisPuissanceMoins607, "1e-60652287874528033", "1e14", "Mois"}, "5,705", "-5,705"},
        Resultat{"1 + r de 1,75 × 10^-607 sur 1,14 mois, somme de 5", {unVirgule75PuissanceMoins607, "1e-691", "1,14", "Mois"}, "5,046", "-5,046"},
        Resultat{"1 + r de 10^-990, somme à 9 × 10^-243 au-dessus du demi", {dixPuissanceMoins990, surLeDemiApres1485, "1,5", "Mois"}, "0,001", "-0,001"},
        Resultat{"1 + r de 10^-990, somme plus près du demi que l'erreur du calcul", {dixPuissanceMoins990, sousLeDemiApres1485, "1,5", "Mois"}, Message::ArrondiIncertain, ""},
        Resultat{"12 %, somme au-dessus du demi juste au-delà de la borne à 4096 bits", {"12", mensualiteDixPuissance990, dureeAuBordDe4096Bits, "Mois"}, "0,001", "1,145"},
        // log1p à 192 bits : log(1 + r) y perdrait le demi.
        Resultat{"taux de 1e-30, mensualité au demi", {"1e-30", "1000,0625", "1", "Mois"}, "1 000,062", "0,000"},
        // Des demis prouvés sur un demi-mois.
        Resultat{"demi d'un demi-mois à 1500 %", {"1500", "0,001875", "0,5", "Mois"}, "0,001", "0,000"},
        Resultat{"demi d'un demi-mois à 1500 %, seize chiffres", {"1500", "3750000000000000,001875", "0,5", "Mois"}, "1 000 000 000 000 000,001", "875 000 000 000 000,000"},
        Resultat{"demi d'un demi-mois, nombres binaires", {tauxBinaire, mensualiteBinaire, "0,5", "Mois"}, "0,001", "0,000"},
        Resultat{"un mois et demi à 3600 %", {"3600", "-2091350604,564", "1,5", "Mois"}, "-609 977 259,665", "-2 527 048 647,182"},
        // Des mois entiers en rationnels exacts, et au-delà de leurs 200 000 bits.
        Resultat{"66 666 mois à 3600 %, demi qui recule", {"3600", "0,0045", "66666", "Mois"}, "0,001", "299,996"},
        Resultat{"66 666 mois à 3600 %, demi du coût", {"3600", "0,0015", "66666", "Mois"}, "0,000", "99,999"},
        Resultat{"66 667 mois à 3600 %, au-delà des rationnels", {"3600", "0,0015", "66667", "Mois"}, "0,000", "100,000"},
        Resultat{"66 667 mois à 1800 %", {"1800", "0,00075", "66667", "Mois"}, "0,000", "50,000"},
        Resultat{"66 666 mois à 3600 %, au-delà de la limite", {"3600", "3000000000000000000,0015", "66666", "Mois"}, tropGrand, ""},
        // Une base de 10^1298 + 1 : 47 mois dépassent les 200 000 bits, 46 y tiennent. Le coût
        // y est à 5 × 10^-1303 sous un demi, que seuls les rationnels tranchent.
        Resultat{"47 mois à 1,2e1301 %, au-delà des rationnels", {"12e1300", "0,0005", "47", "Mois"}, Message::ArrondiIncertain, ""},
        // Sur 10^1505 + 1, de 5000 bits, 40 mois font juste les 200 000 bits : encore exacts.
        Resultat{"40 mois à 1,2e1508 %, juste aux 200 000 bits", {"12e1507", "0,0005875", "40", "Mois"}, "0,000", "0,023"},
        Resultat{"un mois à 4 × 10^-1400 au-dessus d'un demi", {tauxMilleChiffres, demiEtDixE400, "1", "Mois"}, "0,001", "0,000"},
        // Le sens tranche la somme m / r ; au-delà d'un exposant de 9000, plus de rationnels.
        Resultat{"durée d'exposant 9000, demis tranchés par le sens", {"1,2e-8992", "5e-8999", "1e9000", "Mois"}, "0,000", "50,000"},
        Resultat{"mensualité d'exposant -9000, demis tranchés par le sens", {"1,2e-8993", "5e-9000", "1e9000", "Mois"}, "0,000", "5,000"},
        Resultat{"durée d'exposant 9001, au-delà des rationnels", {"1,2e-8993", "5e-9000", "1e9001", "Mois"}, Message::ArrondiIncertain, ""},
        // Des demis apparents où un seul côté de la puissance se vérifie ; sur 10^8998 + 1, la
        // racine 256e se trouve en quelques pas, la puissance 3000e ne s'écrit pas.
        Resultat{"199 mois à 1200 %, numérateur seul d'une puissance", {"1200", demiEtCinqE64, "199", "Mois"}, "0,000", "0,099"},
        Resultat{"un 256e de mois sur une base de 9000 chiffres", {"12e9000", "703732331669921706015000000000000005e8979", "0,00390625", "Mois"}, tropGrand, ""},
        Resultat{"3000 mois sur une base de 9000 chiffres", {"12e9000", mensualiteMilleChiffres, "3000", "Mois"}, tropGrand, ""},
        Resultat{"demi d'un demi-mois à 1500 %, cinq cents mille milliards", {"1500", "1875000000000000,001875", "0,5", "Mois"}, "500 000 000 000 000,001", "437 500 000 000 000,000"},
        Resultat{"demi négatif d'un demi-mois juste au-delà de la limite", {"3600", "-6000000000000000000000,003", "0,5", "Mois"}, tropGrand, ""},
        Resultat{"mensualité coupée, une fois et demie la perte au-dessus d'un demi", {"12", coupeeAuDessusDuDemi, "1", "Mois"}, "0,001", "0,000"},
        Resultat{"261 ans à 78 729 %", {"78729", "2487091792,6977237500000", "261", annee}, "37 908 650,576", "7 789 533 586 078,694"},
        Resultat{"2328 ans à 72 471 %", {"72471", "3701780,8440987500000000", "2328", annee}, "61 295,373", "103 412 888 365,369"},
        // Les taux infimes : un demi qui recule ou avance, et la limite.
        Resultat{"taux infime, demi sur mille mois", {"1e-60", "0,0000005", "1000", "Mois"}, "0,000", "0,000"},
        Resultat{"taux infime, demi sur dix milliards de mois", {"1e-60", "1000,0005", "1e10", "Mois"}, "10 000 005 000 000,000", "0,000"},
        Resultat{"taux de 1e-2000, demi sur cent mois", {"1e-2000", "10,000005", "100", "Mois"}, "1 000,000", "0,000"},
        Resultat{"taux infime, durée négative, demi qui recule", {"1e-60", "0,0005", "-1", "Mois"}, "-0,001", "0,000"},
        Resultat{"taux infime, demi qui recule au million de milliards", {"1e-60", "999999999999999,9995", "1", "Mois"}, "999 999 999 999 999,999", "0,000"},
        Resultat{"taux infime, demi négatif qui recule au million de milliards", {"1e-60", "-999999999999999,9995", "1", "Mois"}, "-999 999 999 999 999,999", "0,000"},
        Resultat{"taux infime, demi qui recule à la limite, écrit en exposant", {"1e-60", "9,999999999999999999999995e20", "1", "Mois"}, "999 999 999 999 999 999 999,999", "0,000"},
        Resultat{"taux infime, total à 10^-400 au-dessus d'un demi", {"1e-60", auDessusDuDemi, "1", "Mois"}, "100 000 000 000 000 000,000", "0,000"},
        Resultat{"taux nul, mensualité de 1e99999999999999999", {"0", "1e99999999999999999", "1", "Mois"}, tropGrand, ""},
        // À 10^-42 au-dessus de -1200 %, 192 bits laissent plus d'un millième d'écart.
        Resultat{"taux à 10^-42 au-dessus de -1200 %, un centième de mois", {"-1199,99999999999999999999999999999999999999988", "1000000000000", "0,01", "Mois"}, "1 691 534 803 926,916", "-1 681 534 803 926,916"},
        // Au-delà des rationnels, des demis d'un million de milliards tranchés par le sens de la puissance.
        Resultat{"150 000 mois à 1200 %, demi d'un million de milliards", {"1200", "1000000000000000,0005", "150000", "Mois"}, "1 000 000 000 000 000,000", "149 999 000 000 000 000 075,000"},
        Resultat{"150 000 mois à 1200 %, demi négatif d'un million de milliards", {"1200", "-1000000000000000,0005", "150000", "Mois"}, "-1 000 000 000 000 000,000", "-149 999 000 000 000 000 075,000"},
        Resultat{"taux nul, durée coupée, mensualité d'un chiffre", {"0", "5", dureeSousLeDemiCoupee, "Mois"}, "0,000", "0,000"},
        Resultat{"taux nul, durée coupée en années", {"0", "5", dureeAnneesSousLeDemi, annee}, "0,004", "0,000"},
        Resultat{"taux nul, durée coupée à deux unités du demi", {"0", "1", dureeDeuxUnitesSousLeDemi, "Mois"}, "0,000", "0,000"},
        Resultat{"taux nul, mensualité coupée à deux unités du demi", {"0", mensualiteDeuxUnitesSousLeDemi, "1", "Mois"}, "0,000", "0,000"},
        Resultat{"demi prouvé à la limite", {"1200", "1999999999999999999999,999", "1", "Mois"}, tropGrand, ""},
        Resultat{"taux infime, demi-année négative, demi qui avance", {"1e-60", "0,00025", "-0,5", annee}, "-0,002", "0,000"},
        Resultat{"exposants de -34 et -40, demi tranché par le sens", {"12e-34", "5e-40", "2e40", "Mois"}, "0,000", "10,000"},
        Resultat{"demi d'un demi-mois juste au-delà de la limite", {"3600", "6000000000000000000000,003", "0,5", "Mois"}, tropGrand, ""},
        Resultat{"taux de 1e-9, juste au-dessus d'un demi", {"1e-9", "1000,0000022", "20", annee}, "240 000,001", "0,000"},
        Resultat{"taux de 1e-20, intérêts à 10^-41 au-dessus d'un demi sous une somme de 5 × 10^17", {"1e-20", "2074688796680497,9253125979714153988013324114808971748373546716100290680904894444206145", "240", "Mois"}, "497 925 311 203 319 502,075", "0,001"},
        // (1 + r)^-n vaut e^690 : la borne du chemin rapide porte 690 fois l'erreur de x.
        Resultat{"taux de -1,2 % sur 689 655 mois, juste sous un demi", {"-1,2", "2,6810040323040611954132641716257218981140e-297", "689655", "Mois"}, "1 234 567,890", "-1 234 567,890"},
        Resultat{"taux de -1,2 % sur 689 655 mois, juste au-dessus d'un demi", {"-1,2", "2,6810040323041046276789651413191588766559e-297", "689655", "Mois"}, "1 234 567,891", "-1 234 567,891"},
        // Là où (1 + r)^-n vaut 2, près de -1200 % : l'erreur du taux lu y compte 1500 fois.
        Resultat{"taux de -1199,88 %, puissance de 2, juste sous un demi", {"-1199,88", "987555,5560677955982266206", "0,0752574989159953", "Mois"}, "987 654,321", "-913 333,360"},
        // Le taux lu perd 1,3 unité du double, que la somme multiplie par 850 à -1199,457 %,
        // même quand log1p et expm1 n'ont que la précision du double.
        Resultat{"taux de -1199,457 %, erreur du taux lu multipliée, juste sous un demi", {"-1199,457", "6206759,4329929192212481", "0,3612193", "Mois"}, "94 047 865,850", "-91 805 864,553"},
        // Taux et mensualité (juste au-dessus de 2^24) lus au plus loin de leur double, dans le
        // même sens : la somme use presque toute la borne, rien ne peut s'y perdre en plus.
        Resultat{"taux et mensualité lus au plus loin, juste au-dessus d'un demi", {"9,375000000004740208403575", "16777216,00154261833341983764", "823,865585342", "Mois"}, "2 143 956 060,205", "11 678 214 821,316"},
        // Un capital négatif : la borne du coût porte son erreur comme celle d'un positif.
        Resultat{"mensualité négative, coût juste sous un demi", {"1,1", "-78548,82729558587226505", "1423,19", "Mois"}, "-62 429 550,598", "-49 360 354,920"},
        Resultat{"taux à 10^-60 au-dessus de -1200 %", {soixanteNeuf, "1", "1", "Mois"}, tropGrand, ""},
        Resultat{"taux infime, total au-delà de la limite", {"1e-60", "2e21", "1", "Mois"}, tropGrand, ""},
        Resultat{"taux infime, durée à 10^-60 de moins un mois", {"1e-60", "1e16", presDeMoinsUnMois, "Mois"}, "-10 000 000 000 000 000,000", "0,000"},
        Resultat{"taux de 1e-400, total arrondi tout près d'un demi", {"1e-400", auDessusDuDemiArrondi, "1", "Mois"}, "98 765 432 109 876 543,210", "0,000"},
        Resultat{"taux infime, un mois, 10^-100 au-dessus du demi", {"1e-60", demiEtUnCentieme, "1", "Mois"}, "0,000", "0,000"},
        Resultat{"taux infime, un mois et demi négatif, demi qui avance", {"1e-60", "0,001", "-1,5", "Mois"}, "-0,002", "0,000"},
        Resultat{"taux infime, demi-mois négatif, demi qui recule", {"1e-60", "0,001", "-0,5", "Mois"}, "0,000", "0,000"},
        Resultat{"taux de 1e10000, durée nulle", {"1e10000", "1000", "0", annee}, "0,000", "0,000"},
        Resultat{"taux coupé tout près de -1200 %", {presDeMoins1200, "1000", "0,01", "Mois"}, Message::TauxTropLong, ""},
        Resultat{"taux coupé tout près de -1200 %, puissance immense qui ramène la somme à 0,002", {presDeMoins1200, "1e-806", "0,8", "Mois"}, Message::TauxTropLong, ""},
        Resultat{"taux coupé tout près de -1200 %, durée négative, somme que la coupe fait passer sous le demi", {presDeMoins1200, juste5e24SurLeDemi, "-0,02", "Mois"}, Message::TauxTropLong, ""},
        // Au taux nul, une durée coupée à mille chiffres ne tranche pas.
        Resultat{"taux nul, durée coupée près d'un demi", {"0", "1", dureeMilleNeuf, "Mois"}, Message::DureeTropLongue, ""},
        // Coupé, ce taux rend e^x trop flou pour une borne, mais son ordre de grandeur suffit : 3 × 10^-5.
        Resultat{"taux coupé à 10^-990 au-dessus de -1200 %, puissance immense ramenée sous le demi", {dixPuissanceMoins990Coupe, "3e-995", "1", "Mois"}, "0,000", "0,000"},
        // Coupés tout près d'un demi : la somme vraie est de l'autre côté de celle des nombres coupés.
        Resultat{"12 %, durée coupée sur une fraction de mois, somme coupée juste sous un demi", {"12", mensualiteSousLeDemiCoupe, dureeCoupeePresDe123, "Mois"}, Message::DureeTropLongue, ""},
        Resultat{"taux et mensualité coupés, erreur du taux comptée deux fois, juste sous un demi", {tauxCoupeMoins12, mensualiteCoupeeSousLeDemi, "150,1712", "Mois"}, Message::TauxTropLong, ""},
    };
    // clang-format on

    for (const Resultat& ligne : lignes) {
        CAPTURE(ligne.nom);
        const Calculateur c = Saisir(ligne.saisie);
        const auto r = c.Calculer();
        CHECK(r.Emprunt == Texte(ligne.emprunt));
        CHECK(r.Cout == Texte(ligne.cout));
        // Sans montant réel, la formule rend 0 et 0 avec sa raison ; en doubles, un montant trop
        // grand pour l'affichage peut encore être fini, et un taux tapé juste au-dessus de
        // -1200 % être lu -1200 %.
        const Montants m = Evaluer(c.TauxMensuel(), c.Mensualite(), c.NbUnites(), c.MoisParUnite());
        if (ligne.emprunt == impossible)
            CHECK(m.Raison == Echec::TauxImpossible);
        if (ligne.emprunt == tropGrand)
            CHECK((m.Raison == Echec::TropGrand || std::fabs(m.Capital) >= 1e20 ||
                   std::fabs(m.CoutInterets) >= 1e20 ||
                   (m.Raison == Echec::TauxImpossible && c.TauxMensuel() == -1.0)));
        if (m.Raison != Echec::Aucun) {
            CHECK(m.Capital == 0.0);
            CHECK(m.CoutInterets == 0.0);
        }
    }
}

// Calls the formula directly with doubles, without any typed text, to reach values such as NaN.
// The rate here is monthly and a plain fraction: 0.01 stands for 1 % a month.
TEST_CASE("formule hors des doubles") {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // The four numbers follow the parameter order of Evaluer. All are double, so swapping two of
    // them would still compile.
    struct Entrees {
        std::string_view nom;
        double tauxMensuel, mensualite, nbUnites, moisParUnite;
        Echec raison;
    };
    // clang-format off
    constexpr std::array lignes{
        Entrees{"taux sans valeur", nan, 1000, 20, 12, Echec::TropGrand},
        Entrees{"taux sans valeur, mensualité nulle", nan, 0, 20, 12, Echec::TropGrand},
        Entrees{"taux infini", inf, 1000, 20, 12, Echec::TropGrand},
        Entrees{"taux de moins l'infini", -inf, 1000, 20, 12, Echec::TauxImpossible},
        Entrees{"taux nul, mensualité nulle, durée infinie", 0, 0, inf, 12, Echec::TropGrand},
        Entrees{"mensualité infinie, durée nulle", 0.01, inf, 0, 12, Echec::TropGrand},
        Entrees{"durée finie, nombre de mois infini", 0.01, 1000, 1e308, 12, Echec::TropGrand},
        Entrees{"tout fini", 0.01, 1000, 20, 12, Echec::Aucun},
    };
    // clang-format on
    for (const Entrees& l : lignes) {
        CAPTURE(l.nom);
        // Finite inputs are not enough: 1e308 years of 12 months overflow to infinity, which gives
        // TropGrand. A zero payment does not rescue a NaN rate or an infinite duration either.
        // Minus infinity is the one that gives TauxImpossible.
        const Montants m = Evaluer(l.tauxMensuel, l.mensualite, l.nbUnites, l.moisParUnite);
        CHECK(m.Raison == l.raison);
        // Filled by ArrondirVite through its last parameter, and read below only when the function
        // returns true.
        Arrondis a;
        // Hors des doubles, le chemin rapide ne tranche rien : une mensualité nulle sur 1e308
        // ans ne rembourse rien, seul le calcul exact depuis les nombres tapés le voit.
        const bool tranche =
            ArrondirVite(l.tauxMensuel, l.mensualite, l.nbUnites, l.moisParUnite, a);
        // The fast path must decide exactly when the formula has an amount. In this table that is
        // the row "tout fini" alone; the others must return false.
        CHECK(tranche == (l.raison == Echec::Aucun));
        if (tranche)
            CHECK(a.Raison == Echec::Aucun);
    }
}

// The first part tries each ordered pair of units, a unit followed by itself included. The second
// gives texts that are close to a unit's name without being one.
TEST_CASE("unité") {
    for (const Unite& de : Unites)
        for (const Unite& vers : Unites) {
            CAPTURE(de.Nom);
            CAPTURE(vers.Nom);
            Calculateur c;
            // Leaves the starting state first, so that the second choice is tested from each unit
            // and not just from the default one.
            c.ChoisirUnite(de.Nom);
            c.ChoisirUnite(vers.Nom);
            CHECK(c.MoisParUnite() == vers.MoisParUnite);
        }

    // Apart from the empty text, depart is the other unit than the one texte resembles. A text
    // accepted by mistake would thus change the number: from "Mois", taking "année" would give 12
    // where 1 is expected.
    struct Choix {
        std::string_view nom, depart, texte;
        double moisParUnite;
    };
    // clang-format off
    constexpr std::array lignes{
        Choix{"minuscule", "Mois", "année", 1},
        Choix{"majuscules", "Année", "MOIS", 12},
        Choix{"blanc devant", "Année", " Mois", 12},
        Choix{"blanc derrière", "Année", "Mois ", 12},
        Choix{"fin de ligne derrière", "Année", "Mois\n", 12},
        Choix{"vide", "Année", "", 12},
        Choix{"sans accent", "Mois", "Annee", 1},
        Choix{"é décomposé", "Mois", "Anne\u0301e", 1},
    };
    // clang-format on
    for (const Choix& ligne : lignes) {
        CAPTURE(ligne.nom);
        Calculateur c;
        c.ChoisirUnite(ligne.depart);
        // The name must match exactly, case, accent and blanks included, and anything else leaves
        // the unit alone. This is stricter than the number fields, where "1000" followed by a line
        // feed is still read.
        c.ChoisirUnite(ligne.texte);
        CHECK(c.MoisParUnite() == ligne.moisParUnite);
    }
}

// The duration is kept as typed and meets the unit only in the calculation, so the order of the
// two setters does not matter.
TEST_CASE("changer l'unité après la durée") {
    Calculateur c;
    c.ChangerTaux("5");
    c.ChangerMensualite("1000");
    c.ChangerDuree("20");
    CHECK(c.Calculer().Emprunt == "151 525,313");
    // The 20 is now read as 20 months, not converted to 240.
    c.ChoisirUnite("Mois");
    CHECK(c.Calculer().Emprunt == "19 151,108");
    // Coming back gives the first result again, to the last decimal: the detour through months
    // left no trace in the stored duration.
    c.ChoisirUnite("Année");
    CHECK(c.Calculer().Emprunt == "151 525,313");
}

// An erased field is worth 0, unlike an unreadable one, and the annual and monthly rates must both
// follow.
TEST_CASE("effacer le taux") {
    Calculateur c;
    c.ChangerTaux("5");
    // An exact comparison of doubles: the monthly rate has to be the result of this single
    // division, 100 for the percentage times 12 months. Dividing in two steps could round
    // differently.
    CHECK(c.TauxMensuel() == 5.0 / 1200);
    c.ChangerTaux("");
    CHECK(c.TauxAnnuel() == 0.0);
    CHECK(c.TauxMensuel() == 0.0);
}

// Each field keeps its own state, so a bad text in one must neither erase the others nor outlast
// its correction.
TEST_CASE("une zone illisible ne touche que sa valeur") {
    Calculateur c;
    c.ChangerTaux("5");
    c.ChangerMensualite("1000");
    c.ChangerDuree("20");
    // This text and the next replay someone typing one character too many. Only the state after
    // the second one is checked.
    c.ChangerMensualite("1000,");
    c.ChangerMensualite("1000,,");
    // The unreadable text is stored as NaN, which differs from itself, so == could not test it.
    CHECK(std::isnan(c.Mensualite()));
    CHECK(c.TauxAnnuel() == 5.0);
    CHECK(c.NbUnites() == 20.0);
    // The rate and the duration are still good, so the message names the payment.
    CHECK(c.Calculer().Emprunt == Texte(Message::MensualiteIllisible));
    // Retyping this one field is enough to get the full result back.
    c.ChangerMensualite("1000");
    CHECK(c.Calculer().Emprunt == "151 525,313");
}

// The display may be recalculated at will: Calculer must leave the five values read here as they
// were, even when it ends on a message.
TEST_CASE("Calculer ne change rien") {
    // One rate for each way out: an ordinary one, one that brings the base to zero, an empty text
    // worth 0, an unreadable text and a number beyond the doubles.
    constexpr std::array<std::string_view, 5> taux{"5", "-1200", "", "abc", "1e400"};
    for (std::string_view t : taux) {
        CAPTURE(t);
        Calculateur c;
        c.ChangerTaux(t);
        c.ChangerMensualite("1000");
        c.ChangerDuree("1,5");
        c.ChoisirUnite("Mois");
        // Taken after the last setter, so that any difference found below can only come from
        // Calculer.
        const std::array avant{c.TauxAnnuel(), c.TauxMensuel(), c.Mensualite(), c.NbUnites(),
                               c.MoisParUnite()};
        (void)c.Calculer();
        // Same order as the first array, since the loop compares them index by index.
        const std::array apres{c.TauxAnnuel(), c.TauxMensuel(), c.Mensualite(), c.NbUnites(),
                               c.MoisParUnite()};
        for (std::size_t i = 0; i < avant.size(); ++i) {
            CAPTURE(i);
            // Compares bits because "abc" leaves a NaN, which == would report as changed. It also
            // tells 0 from -0, which == would let through.
            CHECK(BitsDe(avant[i]) == BitsDe(apres[i]));
        }
    }
}
