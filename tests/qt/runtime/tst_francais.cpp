// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/forms/Form1.h"
#include "qt/runtime/Francais.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <cstdio>
#include <memory>

namespace {

// Les textes des actions d'un menu, sans l'esperluette du raccourci ni la touche après la
// tabulation.
QStringList Actions(QMenu& menu) {
    // The list keeps the menu's order. Cutting at the tab comes before removing the ampersand, so
    // "Cop&ier\tCtrl+C" gives "Cop&ier", then "Copier"; a text without a tab is taken whole.
    QStringList textes;
    for (QAction* action : menu.actions())
        if (!action->isSeparator())
            textes << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    return textes;
}

// The field is looked up by object name among the children of the form, so renaming Pret in Form1
// ends the run here through qFatal().
QStringList MenuDePret(Form1& fenetre) {
    auto* pret = fenetre.findChild<QLineEdit*>(QStringLiteral("Pret"));
    if (!pret)
        qFatal("pas de Pret");
    // createStandardContextMenu() hands the menu to its caller. It is read without being shown,
    // then freed once its texts are copied.
    std::unique_ptr<QMenu> menu(pret->createStandardContextMenu());
    return Actions(*menu);
}

// Le programme enfant : une Form1 comme au démarrage, un calcul tapé, puis ce qu'elle montre.
int Enfant(int argc, char** argv) {
    // On Unix, building QApplication also makes the C library adopt the locale of the environment.
    // That is what lets localeconv() report it further down.
    QApplication application(argc, argv);
    ParlerFrancais(application);
    Form1 fenetre;
    fenetre.show();
    // Yields null when no line edit bears that name, so the names used below must match the object
    // names in Form1.
    auto zone = [&fenetre](const char* nom) {
        return fenetre.findChild<QLineEdit*>(QLatin1String(nom));
    };
    // The three entries mix notations: a point in 4.5, a comma in 1000,5, a comma and an exponent
    // in 2,5E1 (25). A reading that followed the locale would show in the results.
    QTest::keyClicks(zone("Pret"), QStringLiteral("4.5"));
    QTest::keyClicks(zone("Montant"), QStringLiteral("1000,5"));
    QTest::keyClicks(zone("Duree"), QStringLiteral("2,5E1"));
    // The click is handled before mouseClick() returns, so Emprunt and Cout can be read at once,
    // without running the event loop.
    QTest::mouseClick(fenetre.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    // The order of these five lines is a contract with locales(), which reads them by index: 0
    // Emprunt, 1 Cout, 2 the menu joined by bars, 3 Qt's decimal separator, 4 that of the C
    // library.
    const QStringList lignes{
        zone("Emprunt")->text(), zone("Cout")->text(), MenuDePret(fenetre).join(QLatin1Char('|')),
        QLocale::system().decimalPoint(), QString::fromLocal8Bit(std::localeconv()->decimal_point)};
    // No newline follows the last line: Lancer() splits on newlines, and a final one would make
    // six elements instead of five. UTF-8 is used whatever the locale, because Lancer() decodes it
    // as such.
    std::fputs(lignes.join(QLatin1Char('\n')).toUtf8().constData(), stdout);
    return 0;
}

} // namespace

class TestFrancais : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void menuContextuel_data();
    void menuContextuel();
    void locales_data();
    void locales();

private:
    QStringList Lancer(const QStringList& environnement);
    // Whether the French texts of Qt were loaded in this process. Without them menuContextuel() is
    // skipped and locales() no longer asks for "Copier".
    bool traduit_ = false;
    QTemporaryDir locales_;
    // Stays false until both locales are compiled. Lancer() sets LOCPATH only when it is true.
    bool localesFaites_ = false;
    // The five lines obtained under fr_FR.UTF-8, against which each row of locales() is compared.
    QStringList reference_;
};

void TestFrancais::initTestCase() {
    traduit_ = ParlerFrancais(*qApp);
    // Les locales de glibc ne sont pas toujours générées : l'essai fait les siennes à part.
    QVERIFY(locales_.isValid());
    // The && stops at the first failure: if fr_FR cannot be compiled, de_DE is not attempted. A
    // missing localedef counts as a failure too, since execute() then returns a negative code.
    localesFaites_ = true;
    for (const char* nom : {"fr_FR", "de_DE"}) {
        const QString langue = QLatin1String(nom);
        localesFaites_ =
            localesFaites_ &&
            QProcess::execute(QStringLiteral("localedef"),
                              {QStringLiteral("-i"), langue, QStringLiteral("-f"),
                               QStringLiteral("UTF-8"),
                               locales_.filePath(langue + QStringLiteral(".UTF-8"))}) == 0;
    }
    if (!localesFaites_)
        qWarning("localedef a échoué : seules les locales de Qt (lues de LANG) varient");
    // This launch must come after localesFaites_ is settled, otherwise the reference would run
    // without LOCPATH while the later launches have it.
    reference_ = Lancer({QStringLiteral("LANG=fr_FR.UTF-8")});
    // Lancer() gives an empty list on failure. Stopping here keeps locales() from indexing an
    // empty reference.
    QCOMPARE(reference_.size(), 5);
}

void TestFrancais::menuContextuel_data() {
    QTest::addColumn<QString>("action");
    // clang-format off
    QTest::newRow("Annuler")           << "Annuler";
    QTest::newRow("Rétablir")          << "Rétablir";
    QTest::newRow("Couper")            << "Couper";
    QTest::newRow("Copier")            << "Copier";
    QTest::newRow("Coller")            << "Coller";
    QTest::newRow("Supprimer")         << "Supprimer";
    QTest::newRow("Tout sélectionner") << "Tout sélectionner";
    // clang-format on
}

// Only the presence of the text is checked, so extra actions or another order in the menu do not
// matter.
void TestFrancais::menuContextuel() {
    QFETCH(QString, action);
    if (!traduit_)
        QSKIP("qtbase_fr.qm absent (paquet qt6-translations-l10n) : Qt reste en anglais");
    Form1 fenetre;
    const QStringList actions = MenuDePret(fenetre);
    QVERIFY2(actions.contains(action), qPrintable(actions.join(QStringLiteral(", "))));
}

// Runs this same executable as a child and returns the lines it printed, or an empty list if it
// does not start, takes over a minute or exits with a non-zero code.
QStringList TestFrancais::Lancer(const QStringList& environnement) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks LC_NUMERIC, which outranks LANG. A value inherited from the session could
    // thus mask the one a row sets.
    for (const char* nom : {"LANG", "LANGUAGE", "LC_ALL", "LC_NUMERIC", "LC_MESSAGES"})
        env.remove(QLatin1String(nom));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (localesFaites_)
        env.insert(QStringLiteral("LOCPATH"), locales_.path());
    // "LC_ALL=C" becomes the name LC_ALL and the value C.
    for (const QString& variable : environnement)
        env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    QProcess enfant;
    enfant.setProcessEnvironment(env);
    enfant.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--enfant")});
    if (!enfant.waitForFinished(60000) || enfant.exitCode() != 0)
        return {};
    return QString::fromUtf8(enfant.readAllStandardOutput()).split(QLatin1Char('\n'));
}

void TestFrancais::locales_data() {
    QTest::addColumn<QStringList>("environnement");
    QTest::addColumn<QString>("pointQt");    // le séparateur décimal de la locale vue par Qt
    QTest::addColumn<QString>("pointGlibc"); // celui de la locale C du processus
    // clang-format off
    QTest::newRow("fr_FR.UTF-8")             << QStringList{"LANG=fr_FR.UTF-8"}                        << "," << ",";
    QTest::newRow("LC_ALL=C")                << QStringList{"LANG=fr_FR.UTF-8", "LC_ALL=C"}            << "." << ".";
    QTest::newRow("LANG=de_DE.UTF-8")        << QStringList{"LANG=de_DE.UTF-8"}                        << "," << ",";
    // Only the numeric category is German here; everything else follows LANG=C.
    QTest::newRow("LC_NUMERIC=de_DE.UTF-8")  << QStringList{"LANG=C", "LC_NUMERIC=de_DE.UTF-8"}        << "," << ",";
    QTest::newRow("LANG=en_US.UTF-8")        << QStringList{"LANG=en_US.UTF-8"}                        << "." << ".";
    // clang-format on
}

void TestFrancais::locales() {
    QFETCH(QStringList, environnement);
    QFETCH(QString, pointQt);
    QFETCH(QString, pointGlibc);

    const QStringList vu = Lancer(environnement);
    QCOMPARE(vu.size(), 5);
    // La locale a bien changé autour du programme…
    QCOMPARE(vu[3], pointQt);
    // en_US is not among the locales compiled by initTestCase(), so the C library's separator is
    // left unchecked for that row.
    if (localesFaites_ && !environnement.contains(QStringLiteral("LANG=en_US.UTF-8")))
        QCOMPARE(vu[4], pointGlibc);
    // … et rien de ce qu'il montre n'a changé.
    QCOMPARE(vu[0], reference_[0]);
    QCOMPARE(vu[1], reference_[1]);
    // Equality alone would also hold if both launches had left the field empty or shown a message;
    // a leading digit shows that the loan was computed.
    QVERIFY2(!vu[0].isEmpty() && vu[0].at(0).isDigit(), qPrintable(vu[0]));
    QCOMPARE(vu[2], reference_[2]);
    if (traduit_)
        QVERIFY2(vu[2].contains(QStringLiteral("Copier")), qPrintable(vu[2]));
}

int main(int argc, char** argv) {
    // The child branch comes before any QApplication is built, because Enfant() builds its own and
    // a process can hold only one. Qt Test never sees --enfant.
    if (argc == 2 && qstrcmp(argv[1], "--enfant") == 0)
        return Enfant(argc, argv);
    QApplication application(argc, argv);
    TestFrancais essai;
    return QTest::qExec(&essai, argc, argv);
}

#include "tst_francais.moc"
