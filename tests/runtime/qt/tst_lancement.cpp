// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Le programme lui-même, lancé comme depuis un terminal sans session graphique (SSH, script).
#include "Configuration.h"

#include <QProcess>
#include <QTest>

// Runs the built program as a child process and checks its exit code and the start of both output
// streams. Each row of lancer_data gives the arguments and the variables to add; lancer first
// removes the display variables inherited from the session, then applies those of the row. The
// rows cover the endings that open no window: help or version (0), no display (1) and usage error
// (2).
class TestLancement : public QObject {
    Q_OBJECT
private slots:
    void lancer_data();
    void lancer();
};

void TestLancement::lancer_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("environnement"); // NOM=valeur ajoutés
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("sortie");  // début de la sortie standard
    QTest::addColumn<QString>("erreurs"); // début de la sortie d'erreur
    // The line break is part of the expected text, so nothing may follow the number on its line.
    const QString version = QStringLiteral("Velquin %1\n").arg(QLatin1String(VersionProgramme));
    const QString usage = QStringLiteral("Usage : velquin [options]\n");
    const QString sansAffichage =
        QStringLiteral("Velquin est un programme graphique : aucun affichage n'est disponible (ni "
                       "X11 ni Wayland).\n");
    // A named empty list, because a bare pair of braces cannot be streamed into a row.
    const QStringList rien;
    // clang-format off
    QTest::newRow("--version")                   << QStringList{"--version"}       << rien                                     << 0 << version << "";
    QTest::newRow("-v")                          << QStringList{"-v"}              << rien                                     << 0 << version << "";
    QTest::newRow("--help")                      << QStringList{"--help"}          << rien                                     << 0 << usage   << "";
    QTest::newRow("-h")                          << QStringList{"-h"}              << rien                                     << 0 << usage   << "";
    QTest::newRow("--nimportequoi")              << QStringList{"--nimportequoi"}  << rien                                     << 2 << ""      << "velquin : option inconnue « --nimportequoi ».\nEssayez « velquin --help »";
    QTest::newRow("argument en trop")            << QStringList{"fichier.txt"}     << rien                                     << 2 << ""      << "velquin : argument en trop « fichier.txt »";
    // Same code as without a display: the usage error is reported whether or not a window could
    // have opened.
    QTest::newRow("option inconnue, affichage là") << QStringList{"--nimportequoi"} << QStringList{"QT_QPA_PLATFORM=offscreen"} << 2 << ""      << "velquin : option inconnue";
    QTest::newRow("velquin seul")                << rien                           << rien                                     << 1 << ""      << sansAffichage;
    QTest::newRow("DISPLAY mort")                << rien                           << QStringList{"DISPLAY=:4799"}             << 1 << ""      << sansAffichage;
    QTest::newRow("-display mort")               << QStringList{"-display", ":4799"} << rien                                   << 1 << ""      << sansAffichage;
    // The folder exists but holds no such socket, so naming a Wayland display is not enough to
    // count as having one.
    QTest::newRow("WAYLAND_DISPLAY sans prise")  << rien                           << QStringList{"WAYLAND_DISPLAY=nulle-part", "XDG_RUNTIME_DIR=/tmp"} << 1 << "" << sansAffichage;
    // Each value must be consumed with its option; « offscreen » or « Fusion » read alone would be
    // an extra argument and give 2.
    QTest::newRow("options de Qt puis version")  << QStringList{"-platform", "offscreen", "-style", "Fusion", "-reverse", "-qwindowgeometry", "700x319+0+0", "--version"} << rien << 0 << version << "";
    // clang-format on
}

void TestLancement::lancer() {
    QFETCH(QStringList, options);
    QFETCH(QStringList, environnement);
    QFETCH(int, code);
    QFETCH(QString, sortie);
    QFETCH(QString, erreurs);

    // Starts from the full environment, as the child may need the rest of it, such as the library
    // search path.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* nom : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(nom));
    // Cut at the first « = » only: « DISPLAY=:4799 » gives DISPLAY and « :4799 », and a value
    // containing « = » stays whole. Done after the removal, so a row can put back a variable that
    // was just cleared.
    for (const QString& variable : environnement)
        env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    QProcess velquin;
    velquin.setProcessEnvironment(env);
    // Arguments go as a list, without a shell, so spaces and quotes need no escaping.
    velquin.start(QStringLiteral(VELQUIN), options);
    // Une fenêtre ouverte à tort ne finirait jamais : la borne est large, ce n'est pas une mesure.
    QVERIFY(velquin.waitForFinished(30000));
    const QString lueSortie = QString::fromUtf8(velquin.readAllStandardOutput());
    const QString lueErreurs = QString::fromUtf8(velquin.readAllStandardError());
    // Checked before the code, which means nothing after a crash.
    QCOMPARE(velquin.exitStatus(), QProcess::NormalExit);
    QCOMPARE(velquin.exitCode(), code);
    // An empty expectation requires an empty stream. Using startsWith alone would accept anything,
    // since every text starts with the empty string.
    QVERIFY2(sortie.isEmpty() ? lueSortie.isEmpty() : lueSortie.startsWith(sortie),
             qPrintable(lueSortie));
    // Same rule here: a single warning on the error stream fails the rows that expect success.
    QVERIFY2(erreurs.isEmpty() ? lueErreurs.isEmpty() : lueErreurs.startsWith(erreurs),
             qPrintable(lueErreurs));
}

QTEST_APPLESS_MAIN(TestLancement)
#include "tst_lancement.moc"
