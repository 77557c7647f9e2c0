// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/Conversions.h"

#include <QTest>
#include <cmath>
#include <limits>

namespace {

QString Repete(char c, int fois) {
    return QString(fois, QChar::fromLatin1(c));
}

} // namespace

class TestLecture : public QObject {
    Q_OBJECT
private slots:
    void acceptes_data();
    void acceptes();
    void refuses_data();
    void refuses();
    void plusGrandQueLesDoubles();
};

void TestLecture::acceptes_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<double>("valeur");
    constexpr double inf = std::numeric_limits<double>::infinity();

    // clang-format off
    QTest::newRow("vide") << "" << 0.0;
    QTest::newRow("blancs seuls") << " \t " << 0.0;
    QTest::newRow("entier") << "5" << 5.0;
    QTest::newRow("virgule") << "4,5" << 4.5;
    QTest::newRow("point") << "4.5" << 4.5;
    QTest::newRow("virgule d'abord") << ",5" << 0.5;
    QTest::newRow("virgule à la fin") << "5," << 5.0;
    QTest::newRow("plus") << "+3" << 3.0;
    QTest::newRow("moins") << "-2" << -2.0;
    QTest::newRow("signe moins unicode") << QString::fromUtf8("\u22122,5") << -2.5;
    QTest::newRow("milliers") << "1 000" << 1000.0;
    QTest::newRow("milliers et décimales") << "1 000,50" << 1000.5;
    QTest::newRow("millions") << "-1 234 567" << -1234567.0;
    QTest::newRow("espace insécable") << QString::fromUtf8("1\u00A0000") << 1000.0;
    QTest::newRow("espace fine insécable") << QString::fromUtf8("1\u202F000") << 1000.0;
    QTest::newRow("blancs autour") << QString::fromUtf8("\t 12 \u00A0") << 12.0;
    QTest::newRow("exposant") << "1e3" << 1000.0;
    QTest::newRow("exposant négatif") << "2,5E-2" << 0.025;
    QTest::newRow("exposant signé") << "2e+2" << 200.0;
    QTest::newRow("zéros devant") << "0012" << 12.0;
    QTest::newRow("tout petit") << "1e-400" << 0.0;
    QTest::newRow("fin de ligne") << "1000\n" << 1000.0;
    QTest::newRow("fin de ligne Windows") << "1 000\r\n" << 1000.0;
    QTest::newRow("retour chariot devant") << "\r-5" << -5.0;
    QTest::newRow("fin de ligne seule") << "\n" << 0.0;
    QTest::newRow("espace sans chasse") << QString::fromUtf8("\u200B1000\u200B") << 1000.0;
    QTest::newRow("marques de sens") << QString::fromUtf8("\u200E12,5\u200F") << 12.5;
    QTest::newRow("gluon et indicateur d'ordre") << QString::fromUtf8("\uFEFF\u2060 7 \u2060") << 7.0;
    QTest::newRow("310 chiffres") << Repete('1', 310) << inf;
    QTest::newRow("400 zéros après la virgule") << "0," + Repete('0', 400) + "1e5" << 0.0;
    QTest::newRow("400 zéros puis exposant négatif") << "1" + Repete('0', 400) + "e-50" << inf;
    QTest::newRow("400 zéros décimaux puis exposant") << "0,1" + Repete('0', 400) + "e350" << inf;
    QTest::newRow("500 chiffres et exposant négatif") << Repete('1', 500) + "e-190" << inf;
    QTest::newRow("1320 chiffres et exposant négatif") << Repete('1', 1320) + "e-1000" << inf;
    QTest::newRow("500 zéros décimaux négatifs") << "-0," + Repete('0', 500) + "1e501" << -1.0;
    // clang-format on
}

void TestLecture::acceptes() {
    QFETCH(QString, texte);
    QFETCH(double, valeur);
    QCOMPARE(LireNombre(texte.toStdString()), valeur);
}

void TestLecture::refuses_data() {
    QTest::addColumn<QString>("texte");

    // clang-format off
    QTest::newRow("pour cent") << "5%";
    QTest::newRow("lettres après") << "12abc";
    QTest::newRow("deux virgules") << "4,5,6";
    QTest::newRow("point des milliers") << "1.000,50";
    QTest::newRow("deux signes") << "--3";
    QTest::newRow("plus moins") << "+-1";
    QTest::newRow("mot") << "abc";
    QTest::newRow("virgule seule") << ",";
    QTest::newRow("signe seul") << "-";
    QTest::newRow("blanc après le signe") << "- 5";
    QTest::newRow("double blanc") << "1  000";
    QTest::newRow("groupe court") << "1 00";
    QTest::newRow("groupe long") << "1 0000";
    QTest::newRow("premier groupe long") << "1000 000";
    QTest::newRow("blanc avant la virgule") << "1 ,5";
    QTest::newRow("décimales groupées") << "1,5 000";
    QTest::newRow("exposant sans chiffre") << "1e";
    QTest::newRow("exposant signe seul") << "1e+";
    QTest::newRow("exposant sans mantisse") << "e5";
    QTest::newRow("exposant décimal") << "1e5,5";
    QTest::newRow("infini") << "inf";
    QTest::newRow("pas un nombre") << "nan";
    QTest::newRow("hexadécimal") << "0x1p3";
    QTest::newRow("chiffres arabes") << QString::fromUtf8("\u0661\u0662");
    QTest::newRow("pour cent après un blanc") << "5 %";
    QTest::newRow("fin de ligne dans le nombre") << "1\n000";
    QTest::newRow("retour chariot dans le nombre") << "10\r00";
    QTest::newRow("espace sans chasse dans le nombre") << QString::fromUtf8("1\u200B000");
    QTest::newRow("gluon après la virgule") << QString::fromUtf8("4,\u20605");
    QTest::newRow("marque de sens après le signe") << QString::fromUtf8("-\u200E5");
    QTest::newRow("310 chiffres et exposant vide") << Repete('1', 310) + "e";
    // clang-format on
}

void TestLecture::refuses() {
    QFETCH(QString, texte);
    QVERIFY(std::isnan(LireNombre(texte.toStdString())));
}

void TestLecture::plusGrandQueLesDoubles() {
    QCOMPARE(LireNombre("1e400"), std::numeric_limits<double>::infinity());
    QCOMPARE(LireNombre("-1 000e999"), -std::numeric_limits<double>::infinity());
    QCOMPARE(LireNombre("0,001e999999999999999999"), std::numeric_limits<double>::infinity());
    QCOMPARE(LireNombre("0,001e-330"), 0.0);
    QVERIFY(std::isnan(LireNombre("\xff\xfe")));
    const std::string longue = "0," + std::string(500, '0') + "1e501";
    QCOMPARE(LireNombre(longue), 1.0);
}

QTEST_APPLESS_MAIN(TestLecture)
#include "tst_lecture.moc"
