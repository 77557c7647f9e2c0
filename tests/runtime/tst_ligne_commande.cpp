// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/LigneCommande.h"

#include <QStringList>
#include <QTest>
#include <vector>

Q_DECLARE_METATYPE(Commande::Suite)

namespace {

Commande Lire(const QStringList& options) {
    std::vector<QByteArray> textes{QByteArrayLiteral("velquin")};
    for (const QString& option : options)
        textes.push_back(option.toUtf8());
    std::vector<const char*> argv;
    argv.reserve(textes.size());
    for (const QByteArray& texte : textes)
        argv.push_back(texte.constData());
    return LireLigneCommande(int(argv.size()), argv.data(), "velquin");
}

QString Texte(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

class TestLigneCommande : public QObject {
    Q_OBJECT
private slots:
    void lire_data();
    void lire();
    void aide_data();
    void aide();
};

void TestLigneCommande::lire_data() {
    using S = Commande::Suite;
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<S>("suite");
    QTest::addColumn<QString>("nomme"); // ce que le message d'erreur doit citer
    QTest::addColumn<bool>("plateforme");
    QTest::addColumn<QString>("ecran");
    // clang-format off
    QTest::newRow("rien")                         << QStringList{}                                              << S::Lancer  << QString() << false << QString();
    QTest::newRow("-h")                           << QStringList{"-h"}                                          << S::Aide    << QString() << false << QString();
    QTest::newRow("--help")                       << QStringList{"--help"}                                      << S::Aide    << QString() << false << QString();
    QTest::newRow("-v")                           << QStringList{"-v"}                                          << S::Version << QString() << false << QString();
    QTest::newRow("--version")                    << QStringList{"--version"}                                   << S::Version << QString() << false << QString();
    QTest::newRow("--nimportequoi")               << QStringList{"--nimportequoi"}                              << S::Erreur  << "« --nimportequoi »" << false << QString();
    QTest::newRow("-x, option courte inconnue")   << QStringList{"-x"}                                          << S::Erreur  << "« -x »" << false << QString();
    QTest::newRow("--, rien après")               << QStringList{"--"}                                          << S::Erreur  << "« -- »" << false << QString();
    QTest::newRow("argument en trop")             << QStringList{"fichier.txt"}                                 << S::Erreur  << "« fichier.txt »" << false << QString();
    QTest::newRow("tiret seul")                   << QStringList{"-"}                                           << S::Erreur  << "« - »" << false << QString();
    QTest::newRow("-help n'est pas --help")       << QStringList{"-help"}                                       << S::Erreur  << "« -help »" << false << QString();
    QTest::newRow("l'aide d'abord, puis l'erreur") << QStringList{"--help", "--nimportequoi"}                   << S::Aide    << QString() << false << QString();
    QTest::newRow("l'erreur d'abord, puis l'aide") << QStringList{"--nimportequoi", "--help"}                   << S::Erreur  << "« --nimportequoi »" << false << QString();
    QTest::newRow("-platform offscreen")          << QStringList{"-platform", "offscreen"}                      << S::Lancer  << QString() << true  << QString();
    QTest::newRow("--platform offscreen")         << QStringList{"--platform", "offscreen"}                     << S::Lancer  << QString() << true  << QString();
    QTest::newRow("-platform sans valeur")        << QStringList{"-platform"}                                   << S::Erreur  << "« -platform »" << false << QString();
    QTest::newRow("la valeur n'est pas lue")      << QStringList{"-qwindowtitle", "--help"}                     << S::Lancer  << QString() << false << QString();
    QTest::newRow("la valeur n'est pas en trop")  << QStringList{"-style", "Fusion"}                            << S::Lancer  << QString() << false << QString();
    QTest::newRow("-style=Fusion")                << QStringList{"-style=Fusion"}                               << S::Lancer  << QString() << false << QString();
    QTest::newRow("options de Qt sans valeur")    << QStringList{"-reverse", "-widgetcount", "-nograb"}         << S::Lancer  << QString() << false << QString();
    QTest::newRow("géométrie et titre")           << QStringList{"-qwindowgeometry", "700x319+0+0", "-qwindowtitle", "Essai"} << S::Lancer << QString() << false << QString();
    QTest::newRow("-display :3")                  << QStringList{"-display", ":3"}                              << S::Lancer  << QString() << false << ":3";
    QTest::newRow("option de Qt puis inconnue")   << QStringList{"-reverse", "--nimportequoi"}                  << S::Erreur  << "« --nimportequoi »" << false << QString();
    QTest::newRow("option de Qt puis version")    << QStringList{"-platform", "xcb", "--version"}               << S::Version << QString() << false << QString();
    // clang-format on
}

void TestLigneCommande::lire() {
    QFETCH(QStringList, options);
    QFETCH(Commande::Suite, suite);
    QFETCH(QString, nomme);
    QFETCH(bool, plateforme);
    QFETCH(QString, ecran);

    const Commande lue = Lire(options);
    QCOMPARE(lue.Faire, suite);
    if (suite == Commande::Suite::Erreur) {
        const QString message = Texte(lue.Erreur);
        QVERIFY2(message.startsWith(QStringLiteral("velquin : ")), qPrintable(message));
        QVERIFY2(message.contains(nomme), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("« velquin --help »")), qPrintable(message));
    } else {
        QVERIFY(lue.Erreur.empty());
    }
    if (suite == Commande::Suite::Lancer) {
        QCOMPARE(lue.PlateformeChoisie, plateforme);
        QCOMPARE(Texte(lue.Ecran), ecran);
    }
}

// Ce que l'aide doit dire, ligne par ligne.
void TestLigneCommande::aide_data() {
    QTest::addColumn<QString>("ligne");
    // clang-format off
    QTest::newRow("usage")            << "Usage : velquin [options]";
    QTest::newRow("-h, --help")       << "-h, --help ";
    QTest::newRow("-v, --version")    << "-v, --version ";
    QTest::newRow("-platform")        << "-platform NOM ";
    QTest::newRow("-style")           << "-style NOM ";
    QTest::newRow("-reverse")         << "-reverse ";
    QTest::newRow("-qwindowgeometry") << "-qwindowgeometry GÉOMÉTRIE ";
    QTest::newRow("ce que fait Velquin") << "Velquin vous dit combien vous pouvez emprunter";
    QTest::newRow("la lecture")       << "(« 4,5 », « 4.5 »,\n« 1 000,50 », « 2,5E-2 ») et une zone vide vaut 0.";
    QTest::newRow("codes de sortie")  << "0 fin normale, aide ou version ; 1 aucun affichage disponible ;\n2 erreur d'usage";
    QTest::newRow("où écrire")        << "Pour écrire aux auteurs : moi@exemple.fr\n";
    // clang-format on
}

void TestLigneCommande::aide() {
    QFETCH(QString, ligne);
    const QString aide = Texte(TexteAide("velquin", "moi@exemple.fr"));
    QVERIFY2(aide.contains(ligne), qPrintable(aide));
    QVERIFY(aide.endsWith(QLatin1Char('\n')));
}

QTEST_APPLESS_MAIN(TestLigneCommande)
#include "tst_ligne_commande.moc"
