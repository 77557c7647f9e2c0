// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows opened and closed many times leave nothing behind: the sanitizer build reports
// any leak at exit, and the counts below catch objects that stay alive.
#include "Fenetres.h"
#include "forms/Form1.h"
#include "forms/OuvrirAPropos.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

struct Vivants {
    qsizetype widgets = QApplication::allWidgets().size();
    qsizetype fenetres = QGuiApplication::allWindows().size();
    qsizetype principales = QApplication::topLevelWidgets().size();
};

} // namespace

class TestCycles : public QObject {
    Q_OBJECT
private slots:
    void mille_APropos();
    void cent_Form1();
};

void TestCycles::mille_APropos() {
    // A first opening loads what Qt keeps for the process (fonts, style, cursor).
    OuvrirAPropos();
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    JeterLesFermees();
    const Vivants avant;

    for (int i = 0; i < 1000; ++i) {
        OuvrirAPropos();
        const QList<About*> ouvertes = FenetresAbout();
        QCOMPARE(ouvertes.size(), 1);
        About* about = ouvertes.first();
        QPointer<About> suivie = about;
        if (i % 2 == 0)
            QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("CommandOK")),
                              Qt::LeftButton);
        else
            about->close();
        JeterLesFermees();
        QVERIFY(!suivie);
    }

    const Vivants apres;
    QCOMPARE(apres.widgets, avant.widgets);
    QCOMPARE(apres.fenetres, avant.fenetres);
    QCOMPARE(apres.principales, avant.principales);
}

void TestCycles::cent_Form1() {
    const Vivants avant;
    for (int i = 0; i < 100; ++i) {
        QPointer<Form1> fenetre = new Form1;
        fenetre->setAttribute(Qt::WA_DeleteOnClose);
        fenetre->show();
        fenetre->close();
        JeterLesFermees();
        QVERIFY(!fenetre);
    }
    const Vivants apres;
    QCOMPARE(apres.widgets, avant.widgets);
    QCOMPARE(apres.fenetres, avant.fenetres);
    QCOMPARE(apres.principales, avant.principales);
}

QTEST_MAIN(TestCycles)
#include "tst_cycles.moc"
