// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/Demarrage.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

// What the start-up window saw of the application, and whether it was destroyed.
struct Constat {
    bool applicationAvantFenetre = false;
    QString nom, version, bureau;
    bool icone = false;
    bool montree = false;
    bool detruite = false;
    bool autreEncoreOuverte = false;
};
Constat constat;

enum class Fin { Fermeture, FermetureAvecUneAutre, Arret };
Fin fin = Fin::Fermeture;
QWidget* autre = nullptr; // a second window, as the About window would be

class Sonde : public QWidget {
public:
    ~Sonde() override {
        constat.detruite = true;
        if (autre) {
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
        if (fin == Fin::Arret) {
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            return;
        }
        if (fin == Fin::FermetureAvecUneAutre) {
            autre = new QWidget;
            autre->setAttribute(Qt::WA_DeleteOnClose);
            autre->show();
            // Should the closed window outlive its closing, this one would never close.
            QTimer::singleShot(10000, autre, &QWidget::close);
        }
        QTimer::singleShot(0, this, &QWidget::close);
    }
};

QIcon Carre() {
    QPixmap carre(16, 16);
    carre.fill(Qt::darkGreen);
    return QIcon(carre);
}

std::unique_ptr<QWidget> NouvelleSonde() {
    constat.applicationAvantFenetre = QApplication::instance() != nullptr;
    return std::make_unique<Sonde>();
}

} // namespace

class TestDemarrage : public QObject {
    Q_OBJECT
private slots:
    void demarrer_data();
    void demarrer();
};

void TestDemarrage::demarrer_data() {
    QTest::addColumn<Fin>("maniere");
    QTest::newRow("la fenêtre fermée") << Fin::Fermeture;
    QTest::newRow("fermée, une autre restant ouverte") << Fin::FermetureAvecUneAutre;
    QTest::newRow("la boucle arrêtée, fenêtre ouverte") << Fin::Arret;
}

void TestDemarrage::demarrer() {
    QFETCH(Fin, maniere);
    constat = {};
    fin = maniere;
    autre = nullptr;

    char programme[] = "tst_demarrage";
    char* argv[] = {programme, nullptr};
    int argc = 1;
    const int code =
        Demarrer(argc, argv, {"Essai", "9.8.7", "org.exemple.Essai", Carre, NouvelleSonde});

    QCOMPARE(code, 0);
    QVERIFY(constat.applicationAvantFenetre);
    QVERIFY(constat.montree);
    QCOMPARE(constat.nom, QStringLiteral("Essai"));
    QCOMPARE(constat.version, QStringLiteral("9.8.7"));
    QCOMPARE(constat.bureau, QStringLiteral("org.exemple.Essai"));
    QVERIFY(constat.icone);
    QVERIFY(constat.detruite);
    if (maniere == Fin::FermetureAvecUneAutre)
        QVERIFY2(constat.autreEncoreOuverte, "détruite seulement à la fin du programme");
    QVERIFY(!QApplication::instance());
}

QTEST_APPLESS_MAIN(TestDemarrage)
#include "tst_demarrage.moc"
