// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Des fenêtres ouvertes et fermées maintes fois ne laissent rien derrière elles : la
// construction aux sanitizers signale toute fuite à la sortie, et les comptes ci-dessous
// attrapent les objets restés vivants.
#include "Fenetres.h"
#include "qt/forms/Form1.h"
#include "qt/forms/OuvrirAPropos.h"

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
    // Une première ouverture charge ce que Qt garde pour le processus (polices, style, curseur).
    OuvrirAPropos();
    FermerLesAbout();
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
