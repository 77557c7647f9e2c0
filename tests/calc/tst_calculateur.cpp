// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/Calculateur.h"
#include "calc/Formule.h"
#include "calc/Unites.h"

#include <QTest>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

struct Saisie {
    QString taux, mensualite, duree, unite;
};

Calculateur Saisir(const Saisie& s) {
    Calculateur c;
    c.ChangerTaux(s.taux.toStdString());
    c.ChangerMensualite(s.mensualite.toStdString());
    c.ChangerDuree(s.duree.toStdString());
    c.ChoisirUnite(s.unite.toStdString());
    return c;
}

QString Texte(const std::string& s) {
    return QString::fromStdString(s);
}
QString Texte(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

class TestCalculateur : public QObject {
    Q_OBJECT
private slots:
    void depart();
    void resultats_data();
    void resultats();
    void unite_data();
    void unite();
    void changerUniteApresLaDuree();
    void effacerLeTaux();
    void illisibleNeToucheQueSaValeur();
    void calculerNeChangeRien();
};

void TestCalculateur::depart() {
    const Calculateur c;
    QCOMPARE(c.TauxAnnuel(), 0.0);
    QCOMPARE(c.TauxMensuel(), 0.0);
    QCOMPARE(c.Mensualite(), 0.0);
    QCOMPARE(c.NbUnites(), 0.0);
    QCOMPARE(c.MoisParUnite(), Unites.front().MoisParUnite);
    // Le bouton pressé au démarrage : un prêt sans intérêts ni mensualités.
    const auto [emprunt, cout] = c.Calculer();
    QCOMPARE(Texte(emprunt), "0,000");
    QCOMPARE(Texte(cout), "0,000");
}

void TestCalculateur::resultats_data() {
    QTest::addColumn<QString>("taux");
    QTest::addColumn<QString>("mensualite");
    QTest::addColumn<QString>("duree");
    QTest::addColumn<QString>("unite");
    QTest::addColumn<QString>("emprunt");
    QTest::addColumn<QString>("cout");
    const QString annee = QString::fromUtf8("Année");
    const QString illisible[] = {Texte(Message::TauxIllisible), Texte(Message::MensualiteIllisible),
                                 Texte(Message::DureeIllisible)};
    const QString impossible = Texte(Message::TauxImpossible);
    const QString tropGrand = Texte(Message::TropGrand);

    // clang-format off
    QTest::newRow("20 ans à 5 %") << "5" << "1000" << "20" << annee << "151 525,313" << "88 474,687";
    QTest::newRow("36 mois à 6 %") << "6" << "500" << "36" << "Mois" << "16 435,508" << "1 564,492";
    QTest::newRow("15 ans à 4,5 %") << "4,5" << "800" << "15" << annee << "104 576,081" << "39 423,919";
    QTest::newRow("un an et demi") << "5" << "1000" << "1,5" << annee << "17 306,867" << "693,133";
    QTest::newRow("durée nulle") << "5" << "1000" << "0" << annee << "0,000" << "0,000";
    QTest::newRow("durée vide") << "5" << "1000" << "" << annee << "0,000" << "0,000";
    QTest::newRow("mensualité vide") << "5" << "" << "20" << annee << "0,000" << "0,000";
    QTest::newRow("taux négatif") << "-2" << "1000" << "10" << annee << "132 963,941" << "-12 963,941";
    QTest::newRow("taux nul") << "0" << "1000" << "20" << annee << "240 000,000" << "0,000";
    QTest::newRow("taux vide") << "" << "1000" << "20" << "Mois" << "20 000,000" << "0,000";
    QTest::newRow("taux minuscule") << "1e-9" << "1000" << "20" << annee << "240 000,000" << "0,000";
    QTest::newRow("durée négative") << "5" << "1000" << "-1" << annee << "-12 278,855" << "278,855";
    QTest::newRow("taux illisible") << "12abc" << "1000" << "20" << annee << illisible[0] << "";
    QTest::newRow("mensualité illisible") << "5" << "1000 €" << "20" << annee << illisible[1] << "";
    QTest::newRow("durée illisible") << "5" << "1000" << "vingt" << annee << illisible[2] << "";
    QTest::newRow("le taux d'abord") << "x" << "y" << "z" << annee << illisible[0] << "";
    QTest::newRow("mensualité collée avec sa fin de ligne") << "5" << "1000\n" << "20" << annee << "151 525,313" << "88 474,687";
    QTest::newRow("durée collée d'une page web") << "5" << "1000" << QString::fromUtf8("\u200B20\uFEFF") << annee << "151 525,313" << "88 474,687";
    QTest::newRow("fin de ligne dans la mensualité") << "5" << "1\n000" << "20" << annee << illisible[1] << "";
    QTest::newRow("mensualité tapée au demi") << "0" << "1000,0625" << "1" << "Mois" << "1 000,063" << "0,000";
    QTest::newRow("mensualité tapée au demi, négative") << "0" << "-1000,0625" << "1" << "Mois" << "-1 000,063" << "0,000";
    QTest::newRow("mensualité tapée près du demi") << "0" << "1000,0624" << "1" << "Mois" << "1 000,062" << "0,000";
    QTest::newRow("demi qui passe au million") << "0" << "1999999,9995" << "1" << "Mois" << "2 000 000,000" << "0,000";
    QTest::newRow("près du demi qui passe au million") << "0" << "1999999,9994" << "1" << "Mois" << "1 999 999,999" << "0,000";
    QTest::newRow("demi qui passe au millier") << "0" << "999,9995" << "1" << "Mois" << "1 000,000" << "0,000";
    QTest::newRow("plus petit demi") << "0" << "0,0005" << "1" << "Mois" << "0,001" << "0,000";
    QTest::newRow("sous le plus petit demi") << "0" << "0,0004999" << "1" << "Mois" << "0,000" << "0,000";
    QTest::newRow("taux de -1200 %") << "-1200" << "1000" << "20" << annee << impossible << "";
    QTest::newRow("taux juste au-dessus de -1200 %") << "-1199,88" << "1" << "1" << "Mois" << "10 000,000" << "-9 999,000";
    QTest::newRow("base négative, durée fractionnaire") << "-2400" << "1000" << "1,5" << "Mois" << impossible << "";
    QTest::newRow("base négative, durée entière") << "-2400" << "1000" << "2" << "Mois" << impossible << "";
    QTest::newRow("taux de -2400 % sur 20 ans") << "-2400" << "1000" << "20" << annee << impossible << "";
    QTest::newRow("taux de -1300 % sur un an") << "-1300" << "1000" << "1" << annee << impossible << "";
    QTest::newRow("taux de moins l'infini") << "-1e400" << "1000" << "1" << annee << impossible << "";
    QTest::newRow("taux impossible, mensualité nulle") << "-2400" << "0" << "20" << annee << "0,000" << "0,000";
    QTest::newRow("taux impossible, durée nulle") << "-1300" << "1000" << "0" << annee << "0,000" << "0,000";
    QTest::newRow("mensualité infinie") << "5" << "1e400" << "20" << annee << tropGrand << "";
    QTest::newRow("taux infini") << "1e400" << "1000" << "20" << annee << tropGrand << "";
    QTest::newRow("taux infini, mensualité nulle") << "1e400" << "0" << "20" << annee << tropGrand << "";
    QTest::newRow("310 chiffres de mensualité") << "5" << QString(310, QLatin1Char('1')) << "20" << annee << tropGrand << "";
    QTest::newRow("durée trop longue") << "5" << "1000" << "1e306" << annee << tropGrand << "";
    QTest::newRow("capital hors des doubles") << "-1000" << "1e300" << "1000" << annee << tropGrand << "";
    // clang-format on
}

void TestCalculateur::resultats() {
    QFETCH(QString, taux);
    QFETCH(QString, mensualite);
    QFETCH(QString, duree);
    QFETCH(QString, unite);
    QFETCH(QString, emprunt);
    QFETCH(QString, cout);
    const Calculateur c = Saisir({taux, mensualite, duree, unite});
    const auto r = c.Calculer();
    QCOMPARE(Texte(r.Emprunt), emprunt);
    QCOMPARE(Texte(r.Cout), cout);
    // Sans montant réel, la formule rend 0 et 0 avec sa raison.
    if (emprunt == Texte(Message::TauxImpossible) || emprunt == Texte(Message::TropGrand)) {
        const Montants m = Evaluer(c.TauxMensuel(), c.Mensualite(), c.NbUnites(), c.MoisParUnite());
        QCOMPARE(m.Raison,
                 emprunt == Texte(Message::TropGrand) ? Echec::TropGrand : Echec::TauxImpossible);
        QCOMPARE(m.Capital, 0.0);
        QCOMPARE(m.CoutInterets, 0.0);
    }
}

void TestCalculateur::unite_data() {
    QTest::addColumn<QString>("depart");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<double>("moisParUnite");

    // clang-format off
    for (const Unite& de : Unites)
        for (const Unite& vers : Unites)
            QTest::addRow("de %s à %s", de.Nom.data(), vers.Nom.data()) << Texte(de.Nom) << Texte(vers.Nom) << vers.MoisParUnite;
    const Unite& premiere = Unites.front();
    const Unite& derniere = Unites.back();
    QTest::newRow("minuscule") << Texte(derniere.Nom) << Texte(premiere.Nom).toLower() << derniere.MoisParUnite;
    QTest::newRow("majuscules") << Texte(premiere.Nom) << Texte(derniere.Nom).toUpper() << premiere.MoisParUnite;
    QTest::newRow("blanc devant") << Texte(premiere.Nom) << " " + Texte(derniere.Nom) << premiere.MoisParUnite;
    QTest::newRow("blanc derrière") << Texte(premiere.Nom) << Texte(derniere.Nom) + " " << premiere.MoisParUnite;
    QTest::newRow("fin de ligne derrière") << Texte(premiere.Nom) << Texte(derniere.Nom) + "\n" << premiere.MoisParUnite;
    QTest::newRow("vide") << Texte(premiere.Nom) << "" << premiere.MoisParUnite;
    QTest::newRow("sans accent") << "Mois" << "Annee" << 1.0;
    QTest::newRow("é décomposé") << "Mois" << QString::fromUtf8("Anne\u0301e") << 1.0;
    // clang-format on
}

void TestCalculateur::unite() {
    QFETCH(QString, depart);
    QFETCH(QString, texte);
    QFETCH(double, moisParUnite);
    Calculateur c;
    c.ChoisirUnite(depart.toStdString());
    c.ChoisirUnite(texte.toStdString());
    QCOMPARE(c.MoisParUnite(), moisParUnite);
}

void TestCalculateur::changerUniteApresLaDuree() {
    Calculateur c;
    c.ChangerTaux("5");
    c.ChangerMensualite("1000");
    c.ChangerDuree("20");
    QCOMPARE(Texte(c.Calculer().Emprunt), "151 525,313");
    c.ChoisirUnite("Mois");
    QCOMPARE(Texte(c.Calculer().Emprunt), "19 151,108");
    c.ChoisirUnite("Année");
    QCOMPARE(Texte(c.Calculer().Emprunt), "151 525,313");
}

void TestCalculateur::effacerLeTaux() {
    Calculateur c;
    c.ChangerTaux("5");
    QCOMPARE(c.TauxMensuel(), 5.0 / 1200);
    c.ChangerTaux("");
    QCOMPARE(c.TauxAnnuel(), 0.0);
    QCOMPARE(c.TauxMensuel(), 0.0);
}

void TestCalculateur::illisibleNeToucheQueSaValeur() {
    Calculateur c;
    c.ChangerTaux("5");
    c.ChangerMensualite("1000");
    c.ChangerDuree("20");
    c.ChangerMensualite("1000,");
    c.ChangerMensualite("1000,,");
    QVERIFY(std::isnan(c.Mensualite()));
    QCOMPARE(c.TauxAnnuel(), 5.0);
    QCOMPARE(c.NbUnites(), 20.0);
    QCOMPARE(Texte(c.Calculer().Emprunt), Texte(Message::MensualiteIllisible));
    c.ChangerMensualite("1000");
    QCOMPARE(Texte(c.Calculer().Emprunt), "151 525,313");
}

void TestCalculateur::calculerNeChangeRien() {
    const char* const taux[] = {"5", "-1200", "", "abc", "1e400"};
    for (const char* t : taux) {
        Calculateur c;
        c.ChangerTaux(t);
        c.ChangerMensualite("1000");
        c.ChangerDuree("1,5");
        c.ChoisirUnite("Mois");
        const double avant[] = {c.TauxAnnuel(), c.TauxMensuel(), c.Mensualite(), c.NbUnites(),
                                c.MoisParUnite()};
        (void)c.Calculer();
        const double apres[] = {c.TauxAnnuel(), c.TauxMensuel(), c.Mensualite(), c.NbUnites(),
                                c.MoisParUnite()};
        for (int i = 0; i < 5; ++i)
            QVERIFY2(std::bit_cast<std::uint64_t>(avant[i]) ==
                         std::bit_cast<std::uint64_t>(apres[i]),
                     t);
    }
}

QTEST_APPLESS_MAIN(TestCalculateur)
#include "tst_calculateur.moc"
