// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/Calculateur.h"

#include <QTest>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

struct Saisie {
    QString taux, mensualite, duree, unite;
};

Resultats Calculer(const Saisie& s) {
    Calculateur c;
    c.ChangerTaux(s.taux.toStdString());
    c.ChangerMensualite(s.mensualite.toStdString());
    c.ChangerDuree(s.duree.toStdString());
    c.ChoisirUnite(s.unite.toStdString());
    return c.Calculer();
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
    QCOMPARE(c.MoisParUnite(), 12.0);
    // The button pressed at start: a loan without interest and without payments.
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

    QTest::newRow("20 ans à 5 %") << "5"
                                  << "1000"
                                  << "20" << annee << "151 525,313"
                                  << "88 474,687";
    QTest::newRow("36 mois à 6 %") << "6"
                                   << "500"
                                   << "36"
                                   << "Mois"
                                   << "16 435,508"
                                   << "1 564,492";
    QTest::newRow("15 ans à 4,5 %") << "4,5"
                                    << "800"
                                    << "15" << annee << "104 576,081"
                                    << "39 423,919";
    QTest::newRow("un an et demi") << "5"
                                   << "1000"
                                   << "1,5" << annee << "17 306,867"
                                   << "693,133";
    QTest::newRow("durée nulle") << "5"
                                 << "1000"
                                 << "0" << annee << "0,000"
                                 << "0,000";
    QTest::newRow("durée vide") << "5"
                                << "1000"
                                << "" << annee << "0,000"
                                << "0,000";
    QTest::newRow("mensualité vide") << "5"
                                     << ""
                                     << "20" << annee << "0,000"
                                     << "0,000";
    QTest::newRow("taux négatif") << "-2"
                                  << "1000"
                                  << "10" << annee << "132 963,941"
                                  << "-12 963,941";
    QTest::newRow("taux nul") << "0"
                              << "1000"
                              << "20" << annee << "240 000,000"
                              << "0,000";
    QTest::newRow("taux vide") << ""
                               << "1000"
                               << "20"
                               << "Mois"
                               << "20 000,000"
                               << "0,000";
    QTest::newRow("taux minuscule") << "1e-9"
                                    << "1000"
                                    << "20" << annee << "240 000,000"
                                    << "0,000";
    QTest::newRow("durée négative") << "5"
                                    << "1000"
                                    << "-1" << annee << "-12 278,855"
                                    << "278,855";
    QTest::newRow("taux illisible") << "12abc"
                                    << "1000"
                                    << "20" << annee << Texte(Message::TauxIllisible) << "";
    QTest::newRow("mensualité illisible")
        << "5"
        << "1000 €"
        << "20" << annee << Texte(Message::MensualiteIllisible) << "";
    QTest::newRow("durée illisible") << "5"
                                     << "1000"
                                     << "vingt" << annee << Texte(Message::DureeIllisible) << "";
    QTest::newRow("le taux d'abord") << "x"
                                     << "y"
                                     << "z" << annee << Texte(Message::TauxIllisible) << "";
    QTest::newRow("taux de -1200 %") << "-1200"
                                     << "1000"
                                     << "20" << annee << Texte(Message::TauxImpossible) << "";
    QTest::newRow("base négative, durée fractionnaire")
        << "-2400"
        << "1000"
        << "1,5"
        << "Mois" << Texte(Message::TauxImpossible) << "";
    // A monthly rate of -200 %: (1 - 2)^2 = 1, so the payments discount to nothing.
    QTest::newRow("base négative, durée entière") << "-2400"
                                                  << "1000"
                                                  << "2"
                                                  << "Mois"
                                                  << "0,000"
                                                  << "2 000,000";
    QTest::newRow("mensualité infinie") << "5"
                                        << "1e400"
                                        << "20" << annee << Texte(Message::TropGrand) << "";
    QTest::newRow("durée trop longue") << "5"
                                       << "1000"
                                       << "1e306" << annee << Texte(Message::TropGrand) << "";
    QTest::newRow("capital hors des doubles") << "-1000"
                                              << "1e300"
                                              << "1000" << annee << Texte(Message::TropGrand) << "";
}

void TestCalculateur::resultats() {
    QFETCH(QString, taux);
    QFETCH(QString, mensualite);
    QFETCH(QString, duree);
    QFETCH(QString, unite);
    QFETCH(QString, emprunt);
    QFETCH(QString, cout);
    const auto r = Calculer({taux, mensualite, duree, unite});
    QCOMPARE(Texte(r.Emprunt), emprunt);
    QCOMPARE(Texte(r.Cout), cout);
}

void TestCalculateur::unite_data() {
    QTest::addColumn<QString>("depart");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<double>("moisParUnite");
    const QString annee = QString::fromUtf8("Année");

    QTest::newRow("Mois") << annee << "Mois" << 1.0;
    QTest::newRow("Année") << "Mois" << annee << 12.0;
    QTest::newRow("minuscule") << "Mois" << QString::fromUtf8("année") << 1.0;
    QTest::newRow("sans accent") << "Mois"
                                 << "Annee" << 1.0;
    QTest::newRow("é décomposé") << "Mois" << QString::fromUtf8("Anne\u0301e") << 1.0;
    QTest::newRow("blanc devant") << annee << " Mois" << 12.0;
    QTest::newRow("blanc derrière") << annee << "Mois " << 12.0;
    QTest::newRow("majuscules") << annee << "MOIS" << 12.0;
    QTest::newRow("vide") << annee << "" << 12.0;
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
