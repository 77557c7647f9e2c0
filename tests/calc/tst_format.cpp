// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/Conversions.h"

#include <QTest>
#include <limits>

class TestFormat : public QObject {
    Q_OBJECT
private slots:
    void motif();
    void affichage_data();
    void affichage();
};

void TestFormat::motif() {
    constexpr Motif m = LireMotif("### ### ### ##0.000");
    QCOMPARE(m.Decimales, 3);
    QCOMPARE(m.ChiffresMinimum, 1);
    QCOMPARE(m.TailleGroupe, 3);
    QCOMPARE(m.Separateur, ' ');
}

void TestFormat::affichage_data() {
    QTest::addColumn<double>("valeur");
    QTest::addColumn<QString>("texte");
    constexpr double inf = std::numeric_limits<double>::infinity();

    QTest::newRow("zéro") << 0.0 << "0,000";
    QTest::newRow("zéro négatif") << -0.0 << "0,000";
    QTest::newRow("négatif arrondi à zéro") << -0.0004 << "0,000";
    // -0.0005 is stored a little beyond -0.0005: it rounds away from zero.
    QTest::newRow("négatif juste au-delà du demi") << -0.0005 << "-0,001";
    QTest::newRow("demi stocké au-dessus") << 2.0005 << "2,001";
    QTest::newRow("demi stocké en dessous") << 1.0005 << "1,000";
    QTest::newRow("arrondi qui ajoute un groupe") << 999999.9995 << "1 000 000,000";
    QTest::newRow("sans groupe") << 123.0 << "123,000";
    QTest::newRow("premier groupe") << 1234.0 << "1 234,000";
    QTest::newRow("premier exemple") << 151525.3130743 << "151 525,313";
    QTest::newRow("négatif groupé") << -12963.9412548 << "-12 963,941";
    QTest::newRow("douze chiffres") << 123456789012.0 << "123 456 789 012,000";
    QTest::newRow("au-delà de douze chiffres") << 1e15 << "1 000 000 000 000 000,000";
    QTest::newRow("inexact en binaire") << 0.1 + 0.2 << "0,300";
    QTest::newRow("pas de nombre") << std::numeric_limits<double>::quiet_NaN() << "";
    QTest::newRow("infini") << inf << "";
    QTest::newRow("moins l'infini") << -inf << "";
}

void TestFormat::affichage() {
    QFETCH(double, valeur);
    QFETCH(QString, texte);
    constexpr Motif m = LireMotif("### ### ### ##0.000");
    QCOMPARE(QString::fromStdString(FormaterNombre(valeur, m, ',')), texte);
}

QTEST_APPLESS_MAIN(TestFormat)
#include "tst_format.moc"
