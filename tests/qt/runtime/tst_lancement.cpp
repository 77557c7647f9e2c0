// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Le programme lui-même, lancé comme depuis un terminal sans session graphique (SSH, script).
#include "Configuration.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {

// Le texte entier de --help, tel que la construction l'attend.
QString AideAttendue() {
    // Opened without the Text flag and decoded as UTF-8, so the text keeps its exact line endings,
    // which the tests then compare with the whole output of the program.
    QFile fichier(QStringLiteral(VELQUIN_AIDE));
    // QVERIFY cannot be used in a function that returns a value. The substitute sentence matches
    // no real help text, so the comparison fails and shows the path that could not be read.
    if (!fichier.open(QIODevice::ReadOnly))
        return QStringLiteral("(%1 illisible)").arg(fichier.fileName());
    return QString::fromUtf8(fichier.readAll());
}

// Starts from the inherited environment, removes what could lead Qt to a display, then adds the
// row's variables. The additions must come last: several rows set DISPLAY or QT_QPA_PLATFORM again
// themselves.
QProcessEnvironment SansAffichage(const QStringList& ajouts) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* nom : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(nom));
    // Only the first = separates name and value. QT_QPA_PLATFORM=linuxfb:fb=/nulle-part/fb0 gives
    // the name QT_QPA_PLATFORM and the value linuxfb:fb=/nulle-part/fb0, second = included.
    for (const QString& variable : ajouts)
        env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    return env;
}

// Two ways for standard output to fail: Pleine sends it to /dev/full, where writes fail for lack
// of space; Fermee starts the program with descriptor 1 closed.
enum class Sortie { Pleine, Fermee };

// Une commande sh qui lance le programme avec ces arguments, octet pour octet : QProcess ne
// passe que des textes Unicode.
QString LancerOctets(const QList<QByteArray>& arguments) {
    // With sh -c, the first argument after the script becomes $0, here the path of the program.
    // exec replaces the shell, so the exit code or signal that QProcess sees is the program's own.
    QString script = QStringLiteral("exec \"$0\"");
    for (const QByteArray& argument : arguments) {
        // The double quotes around the substitution keep each argument whole, spaces included.
        // Command substitution drops trailing newlines, and an argument cannot hold a null byte,
        // so neither can be tested this way.
        script += QStringLiteral(" \"$(printf '");
        // Each byte becomes a backslash and three octal digits: 0xE9 is 233, hence \351. Without
        // the cast to unsigned char, a signed char would be negative and turn into a huge number.
        // The script itself stays pure ASCII, whatever the bytes are.
        for (const char octet : argument)
            script += QStringLiteral("\\%1").arg(uint(static_cast<unsigned char>(octet)), 3, 8,
                                                 QLatin1Char('0'));
        script += QStringLiteral("')\"");
    }
    return script;
}

} // namespace

// Lets a Sortie travel through the test table, from addColumn to QFETCH. The macro specialises a
// Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Sortie)

class TestLancement : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs each slot with the one of the same name ending in _data, and runs it once per
    // row. Renaming one of the two alone breaks the pair.
    void lancer_data();
    void lancer();
    void sortieImpossible_data();
    void sortieImpossible();
    // Qt Test recognises this name and runs it before the other tests, wherever it is declared. If
    // it fails, none of them runs, not even those that need no locale.
    void initTestCase();
    void jeuDeLaLocale_data();
    void jeuDeLaLocale();

private:
    // Deleted from disk with the test object, so it outlives every row of jeuDeLaLocale, which
    // hands its path to the program through LOCPATH.
    QTemporaryDir locales_; // fr_FR.ISO-8859-1, faite pour l'essai
};

// Each row is one launch with its expected exit code and both streams in full. The codes follow
// one rule: 0 when help or version was asked for, 2 when the command line is wrong, 1 when no
// window can be shown.
void TestLancement::lancer_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("environnement"); // NOM=valeur ajoutés
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("sortie");  // la sortie standard entière
    QTest::addColumn<QString>("erreurs"); // la sortie d'erreur entière
    const QString version = QStringLiteral("Velquin %1\n").arg(QLatin1String(VersionProgramme));
    const QString usage = AideAttendue();
    const QString sansAffichage =
        QStringLiteral("Velquin est un programme graphique : aucun affichage n'est disponible (ni "
                       "X11 ni Wayland).\n");
    // The message quotes only the name of the platform. In sansEcran as well,
    // linuxfb:fb=/nulle-part/fb0 has to come out as linuxfb, without its parameters.
    auto echec = [](const char* plateforme) {
        return QStringLiteral("Velquin est un programme graphique : la plateforme d'affichage "
                              "« %1 » n'a pas pu démarrer.\n")
            .arg(QLatin1String(plateforme));
    };
    auto sansEcran = [](const char* plateforme) {
        return QStringLiteral("Velquin est un programme graphique : la plateforme d'affichage "
                              "« %1 » n'a aucun écran où montrer la fenêtre.\n")
            .arg(QLatin1String(plateforme));
    };
    auto usageErrone = [](const QString& premiere) {
        return QStringLiteral("velquin : %1\nEssayez « velquin --help » pour la liste des "
                              "options.\n")
            .arg(premiere);
    };
    const QString inconnue = usageErrone(QStringLiteral("option inconnue « --nimportequoi »."));
    const QStringList rien;
    // clang-format off
    QTest::newRow("--version")                   << QStringList{"--version"}       << rien                                     << 0 << version << "";
    QTest::newRow("-v")                          << QStringList{"-v"}              << rien                                     << 0 << version << "";
    QTest::newRow("--help")                      << QStringList{"--help"}          << rien                                     << 0 << usage   << "";
    QTest::newRow("-h")                          << QStringList{"-h"}              << rien                                     << 0 << usage   << "";
    QTest::newRow("--nimportequoi")              << QStringList{"--nimportequoi"}  << rien                                     << 2 << ""      << inconnue;
    QTest::newRow("argument en trop")            << QStringList{"fichier.txt"}     << rien                                     << 2 << ""      << usageErrone("argument en trop « fichier.txt » : le programme n'en prend aucun.");
    // The offscreen platform needs no display, so a window could open here. Code 2 shows that the
    // bad option is refused for itself and not for want of a display.
    QTest::newRow("option inconnue, affichage là") << QStringList{"--nimportequoi"} << QStringList{"QT_QPA_PLATFORM=offscreen"} << 2 << ""      << inconnue;
    QTest::newRow("velquin seul")                << rien                           << rien                                     << 1 << ""      << sansAffichage;
    QTest::newRow("-- : comme velquin seul")     << QStringList{"--"}              << rien                                     << 1 << ""      << sansAffichage;
    // After --, -x is no longer an option: the expected message speaks of a surplus argument, not
    // of an unknown option.
    QTest::newRow("-- puis -x")                  << QStringList{"--", "-x"}        << QStringList{"QT_QPA_PLATFORM=offscreen"} << 2 << ""      << usageErrone("argument en trop « -x » : le programme n'en prend aucun.");
    // A variable that is set but leads to no server must give the same message as no variable at
    // all. The rows below ask the same of -display, Wayland and remote displays.
    QTest::newRow("DISPLAY mort")                << rien                           << QStringList{"DISPLAY=:4799"}             << 1 << ""      << sansAffichage;
    QTest::newRow("-display mort")               << QStringList{"-display", ":4799"} << rien                                   << 1 << ""      << sansAffichage;
    QTest::newRow("WAYLAND_DISPLAY sans prise")  << rien                           << QStringList{"WAYLAND_DISPLAY=nulle-part", "XDG_RUNTIME_DIR=/tmp"} << 1 << "" << sansAffichage;
    QTest::newRow("DISPLAY distant disparu")     << rien                           << QStringList{"DISPLAY=localhost:10.0"}    << 1 << ""      << sansAffichage;
    QTest::newRow("-display distant disparu")    << QStringList{"-display", "localhost:79"} << rien                            << 1 << ""      << sansAffichage;
    QTest::newRow("QT_QPA_PLATFORM inconnue")    << rien                           << QStringList{"QT_QPA_PLATFORM=bogus"}     << 1 << ""      << echec("bogus");
    QTest::newRow("-platform inconnue")          << QStringList{"-platform", "bogus"} << rien                                  << 1 << ""      << echec("bogus");
    // The environment names a platform that would work and the option one that does not. Getting
    // the error about bogus proves that the option prevails, here written with two dashes.
    QTest::newRow("-platform l'emporte")         << QStringList{"--platform", "bogus"} << QStringList{"QT_QPA_PLATFORM=offscreen"} << 1 << "" << echec("bogus");
    // A platform asked for by name is quoted in the error, even when the cause is a missing
    // DISPLAY. The general message is for launches where none was named.
    QTest::newRow("-platform xcb sans DISPLAY")  << QStringList{"-platform", "xcb"} << rien                                    << 1 << ""      << echec("xcb");
    QTest::newRow("linuxfb sans tampon d'image")  << rien                         << QStringList{"QT_QPA_PLATFORM=linuxfb:fb=/nulle-part/fb0"} << 1 << "" << sansEcran("linuxfb");
    QTest::newRow("-platform linuxfb sans tampon") << QStringList{"-platform", "linuxfb:fb=/nulle-part/fb0"} << rien             << 1 << ""      << sansEcran("linuxfb");
    QTest::newRow("vkkhrdisplay")                << rien                           << QStringList{"QT_QPA_PLATFORM=vkkhrdisplay"} << 1 << ""   << sansEcran("vkkhrdisplay");
    QTest::newRow("-platform vkkhrdisplay")      << QStringList{"-platform", "vkkhrdisplay"} << rien                           << 1 << ""      << sansEcran("vkkhrdisplay");
    // offscreen, Fusion and 700x319+0+0 are values of the options before them. If one were taken
    // for a surplus argument, the code would be 2 instead of 0.
    QTest::newRow("options de Qt puis version")  << QStringList{"-platform", "offscreen", "-style", "Fusion", "-reverse", "-qwindowgeometry", "700x319+0+0", "--version"} << rien << 0 << version << "";
    // clang-format on
}

void TestLancement::lancer() {
    QFETCH(QStringList, options);
    QFETCH(QStringList, environnement);
    QFETCH(int, code);
    QFETCH(QString, sortie);
    QFETCH(QString, erreurs);

    // If a check below fails, the slot returns at once and the destructor of QProcess kills a
    // program that is still running.
    QProcess velquin;
    velquin.setProcessEnvironment(SansAffichage(environnement));
    velquin.start(QStringLiteral(VELQUIN), options);
    // Une fenêtre ouverte à tort ne finirait jamais : la borne est large, ce n'est pas une mesure.
    QVERIFY(velquin.waitForFinished(30000));
    const QString lueSortie = QString::fromUtf8(velquin.readAllStandardOutput());
    const QString lueErreurs = QString::fromUtf8(velquin.readAllStandardError());
    // Un abort() de Qt serait une sortie par signal, avec fichier core.
    QCOMPARE(velquin.exitStatus(), QProcess::NormalExit);
    // The streams are compared in full, so a single extra line, such as a Qt warning on standard
    // error, fails the row.
    QCOMPARE(velquin.exitCode(), code);
    QCOMPARE(lueSortie, sortie);
    QCOMPARE(lueErreurs, erreurs);
}

// Rien n'a pu être écrit : ce n'est pas un succès, comme pour les outils standard.
void TestLancement::sortieImpossible_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<Sortie>("maniere");
    // clang-format off
    QTest::newRow("--help >/dev/full")    << QStringList{"--help"}    << Sortie::Pleine;
    QTest::newRow("--version >/dev/full") << QStringList{"--version"} << Sortie::Pleine;
    QTest::newRow("--help >&-")           << QStringList{"--help"}    << Sortie::Fermee;
    QTest::newRow("-v >&-")               << QStringList{"-v"}        << Sortie::Fermee;
    // clang-format on
}

void TestLancement::sortieImpossible() {
    QFETCH(QStringList, options);
    QFETCH(Sortie, maniere);

    QProcess velquin;
    velquin.setProcessEnvironment(SansAffichage({}));
    // Both settings must precede start(). The modifier runs in the child once QProcess has put its
    // own pipe in place, just before the program is executed; closing descriptor 1 there therefore
    // removes that pipe. Only async-signal-safe calls such as close() are allowed at that point.
    if (maniere == Sortie::Pleine)
        velquin.setStandardOutputFile(QStringLiteral("/dev/full"));
    else
        velquin.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
    velquin.start(QStringLiteral(VELQUIN), options);
    QVERIFY(velquin.waitForFinished(30000));
    QCOMPARE(velquin.exitStatus(), QProcess::NormalExit);
    // Standard error still works in both cases, so the program can report the failure there and
    // must end with 1 although the option itself was valid.
    QCOMPARE(velquin.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(velquin.readAllStandardError()),
             QStringLiteral("velquin : impossible d'écrire sur la sortie standard.\n"));
}

void TestLancement::initTestCase() {
    QVERIFY(locales_.isValid());
    // As the path contains a slash, localedef writes the locale into this directory and not among
    // those of the system. Its last part has to equal the value given to LC_ALL, since the C
    // library looks up the locale by that name under LOCPATH.
    const QString latin1 = locales_.filePath(QStringLiteral("fr_FR.ISO-8859-1"));
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), QStringLiteral("fr_FR"), QStringLiteral("-f"),
                     QStringLiteral("ISO-8859-1"), latin1});
    // The wait also fails when localedef is not installed, hence the package named in the message.
    // Its exit code is not examined: the presence of LC_CTYPE, the part that carries the character
    // set, decides.
    QVERIFY2(localedef.waitForFinished(60000), "localedef (paquet locales)");
    QVERIFY2(QFileInfo::exists(latin1 + QStringLiteral("/LC_CTYPE")),
             localedef.readAllStandardError().constData());
}

// Les textes sont écrits dans le jeu de la locale ; un argument fautif, octets échappés.
void TestLancement::jeuDeLaLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QStringList>("environnement");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("sortie");
    QTest::addColumn<QByteArray>("erreurs");
    const QString fr = QStringLiteral("fr_FR.ISO-8859-1");
    const QString c = QStringLiteral("C");
    const QString utf8 = QStringLiteral("C.UTF-8");
    // Le paragraphe des options de Qt a des points de suspension, que Latin-1 n'a pas.
    const QByteArray aideLatin1 =
        AideAttendue().replace(QChar(0x2026), QLatin1String("...")).toLatin1();
    const QByteArray aideUtf8 = AideAttendue().toUtf8();
    // cite is the argument as the message must show it, already escaped or approximated, not the
    // bytes that were passed.
    auto enTrop = [](const QString& cite) {
        return QStringLiteral("velquin : argument en trop « %1 » : le programme n'en prend "
                              "aucun.\nEssayez « velquin --help » pour la liste des options.\n")
            .arg(cite);
    };
    const QString inconnue = QStringLiteral("velquin : option inconnue « --marché ».\nEssayez « "
                                            "velquin --help » pour la liste des options.\n");
    const QString sansEcran = QStringLiteral("Velquin est un programme graphique : la plateforme "
                                             "d'affichage « linuxfb » n'a aucun écran où montrer "
                                             "la fenêtre.\n");
    const QString echec = QStringLiteral("Velquin est un programme graphique : la plateforme "
                                         "d'affichage « bogus » n'a pas pu démarrer.\n");
    const QList<QByteArray> aide{"--help"};
    const QStringList rien;
    const QStringList bogus{QStringLiteral("QT_QPA_PLATFORM=bogus")};
    const QStringList linuxfb{QStringLiteral("QT_QPA_PLATFORM=linuxfb:fb=/nulle-part/fb0")};
    // clang-format off
    QTest::newRow("--help en Latin-1")            << fr   << aide                          << rien  << 0 << aideLatin1 << QByteArray();
    // The argument is given in UTF-8 even under the Latin-1 locale: the two bytes C3 A9 are read
    // as é, and the message must carry it as the single byte E9.
    QTest::newRow("option inconnue en Latin-1")   << fr   << QList<QByteArray>{"--march\xC3\xA9"} << rien << 2 << QByteArray() << inconnue.toLatin1();
    // E9 alone is not valid UTF-8, so the message shows the four characters \xE9 in its place. The
    // UTF-8 row below expects the same escape, which therefore does not depend on the locale.
    QTest::newRow("octet Latin-1 échappé")        << fr   << QList<QByteArray>{"caf\xE9"}   << rien  << 2 << QByteArray() << enTrop(QStringLiteral("caf\\xE9")).toLatin1();
    // The first three bytes are the euro sign, absent from Latin-1 and approximated as EUR. The
    // last three are a Chinese character with no approximation, which becomes one question mark,
    // not three.
    QTest::newRow("hors Latin-1 : approché, ?")   << fr   << QList<QByteArray>{"\xE2\x82\xAC-\xE4\xB8\xAD"} << rien << 2 << QByteArray() << enTrop(QStringLiteral("EUR-?")).toLatin1();
    QTest::newRow("sans écran en Latin-1")        << fr   << QList<QByteArray>{}           << linuxfb << 1 << QByteArray() << sansEcran.toLatin1();
    QTest::newRow("plateforme en échec, Latin-1") << fr   << QList<QByteArray>{}           << bogus << 1 << QByteArray() << echec.toLatin1();
    QTest::newRow("--help en UTF-8")              << utf8 << aide                          << rien  << 0 << aideUtf8   << QByteArray();
    QTest::newRow("octet échappé en UTF-8")       << utf8 << QList<QByteArray>{"caf\xE9"}   << rien  << 2 << QByteArray() << enTrop(QStringLiteral("caf\\xE9")).toUtf8();
    // La locale C ne dit rien du terminal, le plus souvent UTF-8 : le texte reste tel quel.
    QTest::newRow("--help sous la locale C")      << c    << aide                          << rien  << 0 << aideUtf8   << QByteArray();
    // clang-format on
}

void TestLancement::jeuDeLaLocale() {
    QFETCH(QString, locale);
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QStringList, environnement);
    QFETCH(int, code);
    QFETCH(QByteArray, sortie);
    QFETCH(QByteArray, erreurs);

    QProcess velquin;
    // These two variables are inserted last and replace inherited ones. LC_ALL takes precedence
    // over LANG and the other LC_ variables, so the tester's own locale has no effect.
    velquin.setProcessEnvironment(
        SansAffichage(environnement + QStringList{QStringLiteral("LOCPATH=") + locales_.path(),
                                                  QStringLiteral("LC_ALL=") + locale}));
    velquin.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), LancerOctets(arguments), QStringLiteral(VELQUIN)});
    QVERIFY(velquin.waitForFinished(30000));
    QCOMPARE(velquin.exitStatus(), QProcess::NormalExit);
    QCOMPARE(velquin.exitCode(), code);
    // Compared as raw bytes, unlike in lancer(): decoding them first would hide the very encoding
    // under test.
    QCOMPARE(velquin.readAllStandardOutput(), sortie);
    QCOMPARE(velquin.readAllStandardError(), erreurs);
}

// No application object is created in the test itself, so it runs without a display too. The
// waiting functions of QProcess need no event loop.
QTEST_APPLESS_MAIN(TestLancement)
#include "tst_lancement.moc"
