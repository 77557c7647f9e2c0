// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/Affichage.h"
#include "runtime/Conversions.h"

#include <QTest>
#include <array>
#include <limits>

namespace {

// Des motifs que LireMotif accepte, autres que celui de l'affichage.
constexpr std::array AutresMotifs{LireMotif("#,##0.00"), LireMotif("## ##0,0"),
                                  LireMotif("#'##0,000000000")};

QString Texte(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

class TestFormat : public QObject {
    Q_OBJECT
private slots:
    void affichage();
    void motifsRefuses_data();
    void motifsRefuses();
    void montants_data();
    void montants();
    void autresMotifs_data();
    void autresMotifs();
};

void TestFormat::affichage() {
    QCOMPARE(Affichage.Decimales(), 3);
    QCOMPARE(Affichage.TailleGroupe(), 3);
    QCOMPARE(Affichage.Separateur(), ' ');
    QCOMPARE(Affichage.SigneDecimal(), ',');
}

void TestFormat::motifsRefuses_data() {
    QTest::addColumn<QString>("motif");
    QTest::addColumn<QString>("defaut");

    // clang-format off
    QTest::newRow("motif de l'affichage") << "### ### ### ##0.000" << "";
    QTest::newRow("à l'anglaise") << "#,##0.00" << "";
    QTest::newRow("vide") << "" << "pas de signe décimal";
    QTest::newRow("sans décimales") << "0" << "pas de signe décimal";
    QTest::newRow("signe sans décimales") << "# ##0," << "pas de décimales";
    QTest::newRow("dix décimales") << "# ##0,0000000000" << "plus de neuf décimales";
    QTest::newRow("décimales en #") << "# ##0,0#" << "pas de décimales";
    QTest::newRow("zéros obligatoires") << "000.0" << "un seul 0 dans la partie entière";
    QTest::newRow("zéro au milieu") << "# #00,0" << "un seul 0 dans la partie entière";
    QTest::newRow("sans zéro des unités") << "# ###,0" << "pas de 0 devant le signe décimal";
    QTest::newRow("sans groupes") << "##0,000" << "pas de séparateur de groupes";
    QTest::newRow("deux séparateurs") << "# ### ##0,0" << "";
    QTest::newRow("séparateurs différents") << "#.### ##0,0" << "séparateurs différents";
    QTest::newRow("groupes inégaux") << "# ## ##0,0" << "groupes de tailles différentes";
    QTest::newRow("séparateur doublé") << "#  ##0,0" << "groupes de tailles différentes";
    QTest::newRow("séparateur au bout") << "##0 ,0" << "pas de 0 devant le signe décimal";
    QTest::newRow("séparateur devant") << " ##0,0" << "premier groupe vide ou trop long";
    QTest::newRow("premier groupe long") << "#### ##0,0" << "premier groupe vide ou trop long";
    QTest::newRow("signe aussi séparateur") << "#,##0,0" << "le signe décimal sépare aussi les groupes";
    QTest::newRow("chiffre séparateur") << "#1##0,0" << "un chiffre comme séparateur";
    QTest::newRow("chiffre décimal") << "# ##0100" << "un chiffre comme signe décimal";
    // clang-format on
}

void TestFormat::motifsRefuses() {
    QFETCH(QString, motif);
    QFETCH(QString, defaut);
    const std::string texte = motif.toStdString();
    QCOMPARE(Texte(DefautDuMotif(texte)), defaut);
}

void TestFormat::montants_data() {
    QTest::addColumn<double>("valeur");
    QTest::addColumn<QString>("texte");
    constexpr double inf = std::numeric_limits<double>::infinity();

    // clang-format off
    QTest::newRow("zéro") << 0.0 << "0,000";
    QTest::newRow("zéro négatif") << -0.0 << "0,000";
    QTest::newRow("négatif arrondi à zéro") << -0.0004 << "0,000";
    QTest::newRow("négatif juste au-delà du demi") << -0.0005 << "-0,001";
    QTest::newRow("demi stocké au-dessus") << 2.0005 << "2,001";
    // 1,0005 est gardé un peu en dessous, mais c'est un demi tel que tapé.
    QTest::newRow("demi stocké en dessous") << 1.0005 << "1,001";
    QTest::newRow("juste sous le demi") << 1.0004999999999 << "1,000";
    QTest::newRow("arrondi qui ajoute un groupe") << 999999.9995 << "1 000 000,000";
    QTest::newRow("demi exact au pair") << 1000.0625 << "1 000,063";
    QTest::newRow("demi exact au pair négatif") << -1000.0625 << "-1 000,063";
    QTest::newRow("sous le demi exact") << 1000.0624999999 << "1 000,062";
    QTest::newRow("au-dessus du demi exact") << 1000.0625000001 << "1 000,063";
    QTest::newRow("demi qui ajoute un chiffre") << 999.9995 << "1 000,000";
    QTest::newRow("sous le demi qui ajoute un chiffre") << 999.99949999999 << "999,999";
    QTest::newRow("demi stocké en dessous, sept chiffres") << 1999999.9995 << "2 000 000,000";
    QTest::newRow("sous ce demi") << 1999999.9994999 << "1 999 999,999";
    QTest::newRow("plus petit demi") << 0.0005 << "0,001";
    QTest::newRow("sous le plus petit demi") << 0.00049999999999 << "0,000";
    QTest::newRow("dix chiffres, demi") << 12345678901.2345 << "12 345 678 901,235";
    QTest::newRow("onze chiffres, demi à 15 chiffres seulement") << 27078292356.768471 << "27 078 292 356,768";
    QTest::newRow("dix chiffres, à dix unités binaires d'un demi") << 2707829235.676495 << "2 707 829 235,676";
    QTest::newRow("douze chiffres, arrondi du double") << 123456789012.0625 << "123 456 789 012,062";
    QTest::newRow("treize chiffres, arrondi du double") << 1234567890123.0625 << "1 234 567 890 123,062";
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
    // clang-format on
}

void TestFormat::montants() {
    QFETCH(double, valeur);
    QFETCH(QString, texte);
    QCOMPARE(QString::fromStdString(FormaterNombre(valeur, Affichage)), texte);
}

void TestFormat::autresMotifs_data() {
    QTest::addColumn<int>("motif");
    QTest::addColumn<double>("valeur");
    QTest::addColumn<QString>("texte");

    // clang-format off
    QTest::newRow("anglais, zéro") << 0 << 0.0 << "0.00";
    QTest::newRow("anglais, groupes") << 0 << -1234567.891 << "-1,234,567.89";
    QTest::newRow("anglais, demi") << 0 << 0.125 << "0.13";
    QTest::newRow("anglais, sous le demi") << 0 << 0.12499999 << "0.12";
    QTest::newRow("une décimale, demi") << 1 << 99999.95 << "100 000,0";
    QTest::newRow("une décimale, moins d'un") << 1 << 0.04 << "0,0";
    QTest::newRow("neuf décimales") << 2 << 1234.5 << "1'234,500000000";
    QTest::newRow("neuf décimales, demi") << 2 << 0.0000000005 << "0,000000001";
    QTest::newRow("neuf décimales, dix chiffres") << 2 << 12345.0000000005 << "12'345,000000001";
    // clang-format on
}

void TestFormat::autresMotifs() {
    QFETCH(int, motif);
    QFETCH(double, valeur);
    QFETCH(QString, texte);
    const Motif& m = AutresMotifs.at(static_cast<std::size_t>(motif));
    QCOMPARE(QString::fromStdString(FormaterNombre(valeur, m)), texte);
}

QTEST_APPLESS_MAIN(TestFormat)
#include "tst_format.moc"
