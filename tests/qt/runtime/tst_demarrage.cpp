// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/Demarrage.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QPixmap>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace {

// Ce que la fenêtre de démarrage a vu de l'application, et ce qui a été détruit.
struct Constat {
    bool applicationAvantFenetre = false;
    QString nom, version, bureau;
    bool icone = false;
    bool montree = false;
    bool detruite = false;
    bool autreEncoreOuverte = false;
    bool autreDetruite = false;
    bool droiteAGauche = false;
    QString style;
    QString copier;        // un texte de Qt, traduit ou non
    QStringList arguments; // ce qu'il reste d'argv une fois Qt servi
};
Constat constat;

// Les messages de Qt que l'essai reçoit, et si la sonde doit en émettre un une fois montrée.
QStringList recus;
bool parler = false;
bool entenduAussitot = false;
void Noter(QtMsgType, const QMessageLogContext&, const QString& message) {
    recus.append(message);
}

enum class Fin { Fermeture, FermetureAvecUneAutre, Arret, ArretAvecUneAutre, SortieAvecUneAutre };
Fin fin = Fin::Fermeture;
QWidget* autre = nullptr; // une seconde fenêtre sans parent, comme A Propos

void OuvrirUneAutre() {
    autre = new QWidget;
    autre->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(autre, &QObject::destroyed, [] { constat.autreDetruite = true; });
    autre->show();
}

class Sonde : public QWidget {
public:
    ~Sonde() override {
        constat.detruite = true;
        if (autre && fin == Fin::FermetureAvecUneAutre) {
            constat.autreEncoreOuverte = autre->isVisible();
            QTimer::singleShot(0, autre, &QWidget::close);
        }
    }

protected:
    void showEvent(QShowEvent*) override {
        constat.montree = true;
        constat.nom = QApplication::applicationName();
        constat.version = QApplication::applicationVersion();
        constat.bureau = QGuiApplication::desktopFileName();
        constat.icone = !QApplication::windowIcon().isNull();
        constat.droiteAGauche = QApplication::isRightToLeft();
        constat.style = QApplication::style()->name();
        constat.copier = QCoreApplication::translate("QLineEdit", "&Copy");
        constat.arguments = QCoreApplication::arguments();
        if (parler) {
            qWarning("la sonde parle");
            entenduAussitot = recus.contains(QStringLiteral("la sonde parle"));
        }
        switch (fin) {
        case Fin::Arret:
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            return;
        case Fin::ArretAvecUneAutre:
            OuvrirUneAutre();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            return;
        case Fin::SortieAvecUneAutre:
            // exit(), contrairement à quit(), ne demande à aucune fenêtre de se fermer.
            OuvrirUneAutre();
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            return;
        case Fin::FermetureAvecUneAutre:
            OuvrirUneAutre();
            // Si la fenêtre fermée survivait à sa fermeture, celle-ci ne se fermerait jamais.
            QTimer::singleShot(10000, autre, &QWidget::close);
            break;
        case Fin::Fermeture:
            break;
        }
        QTimer::singleShot(0, this, &QWidget::close);
    }
};

std::unique_ptr<QWidget> NouvelleSonde() {
    constat.applicationAvantFenetre = QApplication::instance() != nullptr;
    return std::make_unique<Sonde>();
}

// Lance la routine de démarrage comme le ferait main(), avec ces options après le programme.
int Lancer(const QStringList& options) {
    std::vector<QByteArray> textes{QByteArrayLiteral("tst_demarrage")};
    for (const QString& option : options)
        textes.push_back(option.toLocal8Bit());
    std::vector<char*> argv;
    argv.reserve(textes.size() + 1);
    for (QByteArray& texte : textes)
        argv.push_back(texte.data());
    argv.push_back(nullptr);
    autre = nullptr;
    return Demarrer(
        int(textes.size()), argv.data(),
        {{"Essai", "9.8.7", "essai", "essai@exemple.org"}, "org.exemple.Essai", NouvelleSonde});
}

} // namespace

class TestDemarrage : public QObject {
    Q_OBJECT
private slots:
    void demarrer_data();
    void demarrer();
    void optionsDeQt_data();
    void optionsDeQt();
    void messagesDeQt();
};

void TestDemarrage::demarrer_data() {
    QTest::addColumn<Fin>("maniere");
    // clang-format off
    QTest::newRow("la fenêtre fermée")                      << Fin::Fermeture;
    QTest::newRow("fermée, une autre restant ouverte")      << Fin::FermetureAvecUneAutre;
    QTest::newRow("la boucle arrêtée, fenêtre ouverte")     << Fin::Arret;
    QTest::newRow("la boucle arrêtée, une autre ouverte")   << Fin::ArretAvecUneAutre;
    QTest::newRow("la boucle quittée, une autre ouverte")   << Fin::SortieAvecUneAutre;
    // clang-format on
}

void TestDemarrage::demarrer() {
    QFETCH(Fin, maniere);
    constat = {};
    fin = maniere;

    QCOMPARE(Lancer({}), 0);
    QVERIFY(constat.applicationAvantFenetre);
    QVERIFY(constat.montree);
    QCOMPARE(constat.nom, QStringLiteral("Essai"));
    QCOMPARE(constat.version, QStringLiteral("9.8.7"));
    QCOMPARE(constat.bureau, QStringLiteral("org.exemple.Essai"));
    // Chaque fenêtre porte l'icône : celle de l'application partirait une fois de plus au serveur.
    QVERIFY(!constat.icone);
    QVERIFY(constat.detruite);
    if (maniere == Fin::FermetureAvecUneAutre)
        QVERIFY2(constat.autreEncoreOuverte, "détruite seulement à la fin du programme");
    if (maniere == Fin::FermetureAvecUneAutre || maniere == Fin::ArretAvecUneAutre ||
        maniere == Fin::SortieAvecUneAutre)
        QVERIFY2(constat.autreDetruite, "la seconde fenêtre survit au programme");
    QVERIFY(!QApplication::instance());
    if (QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                          QStringLiteral("/qtbase_fr.qm")))
        QCOMPARE(constat.copier, QStringLiteral("Cop&ier"));
    else
        QCOMPARE(constat.copier, QStringLiteral("&Copy"));
}

// Les options de Qt passent la lecture de la ligne de commande et arrivent à Qt.
void TestDemarrage::optionsDeQt_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("droiteAGauche");
    QTest::addColumn<QString>("style");
    // Qt garde -reverse et le style d'une application à la suivante : chaque ligne donne son
    // style, et celles à -reverse viennent en dernier.
    // clang-format off
    QTest::newRow("aucune")                    << QStringList{}                                                                      << false << QStringLiteral("fusion");
    QTest::newRow("-- : comme aucune")         << QStringList{QStringLiteral("--")}                                                  << false << QStringLiteral("fusion");
    QTest::newRow("-style windows")            << QStringList{QStringLiteral("-style"), QStringLiteral("windows")}                   << false << QStringLiteral("windows");
    QTest::newRow("-style windows --")         << QStringList{QStringLiteral("-style"), QStringLiteral("windows"), QStringLiteral("--")} << false << QStringLiteral("windows");
    QTest::newRow("-style fusion -reverse")    << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("-reverse")} << true << QStringLiteral("fusion");
    QTest::newRow("--reverse --style=windows") << QStringList{QStringLiteral("--reverse"), QStringLiteral("--style=windows")}         << true  << QStringLiteral("windows");
    // clang-format on
}

void TestDemarrage::optionsDeQt() {
    QFETCH(QStringList, options);
    QFETCH(bool, droiteAGauche);
    QFETCH(QString, style);
    constat = {};
    fin = Fin::Fermeture;

    QCOMPARE(Lancer(options), 0);
    QVERIFY(constat.montree);
    QCOMPARE(constat.droiteAGauche, droiteAGauche);
    QCOMPARE(constat.style, style);
    // Qt a retiré ses options, et le « -- » final n'est pas arrivé jusqu'à lui.
    QCOMPARE(constat.arguments, QStringList{QStringLiteral("tst_demarrage")});
}

// Ceux de la construction de l'application arrivent, et ceux d'après arrivent aussitôt.
void TestDemarrage::messagesDeQt() {
    constat = {};
    fin = Fin::Fermeture;
    recus.clear();
    parler = true;
    entenduAussitot = false;
    const QtMessageHandler avant = qInstallMessageHandler(Noter);
    const int code = Lancer({QStringLiteral("-style"), QStringLiteral("nimportequel")});
    qInstallMessageHandler(avant);
    parler = false;
    QCOMPARE(code, 0);
    QVERIFY2(entenduAussitot, qPrintable(recus.join(QLatin1Char('\n'))));
    QVERIFY2(recus.filter(QStringLiteral("nimportequel")).size() == 1,
             qPrintable(recus.join(QLatin1Char('\n'))));
}

QTEST_APPLESS_MAIN(TestDemarrage)
#include "tst_demarrage.moc"
