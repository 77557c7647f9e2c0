// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1 et la fenêtre A Propos ensemble, comme le programme les fait vivre.
#include "FausseMessagerie.h"
#include "Fenetres.h"
#include "Ouverte.h"
#include "qt/runtime/Lien.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

// Drives the main window and the About window through real clicks and keys, then looks at which
// windows are still alive. Most cases open the main window through the Ouverte fixture; the two
// closing cases allocate a Form1 themselves and run the event loop, since what they check is when
// that loop ends. Open About windows are found through FenetresAbout, so a case that leaves one
// open would spoil the next one's count; the cleanup slot closes them. The last case compares
// pixels painted under both layout directions.
class TestEnsemble : public QObject {
    Q_OBJECT
private slots:
    // Runs after each data row, including a failed one: a failing QCOMPARE returns from the test
    // at once, so the right-to-left direction could not be reset reliably at the end of the test
    // itself.
    void cleanup() {
        FermerLesAbout();
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
    void troisPressionsUneFenetre();
    void toucheSurUnBouton_data();
    void toucheSurUnBouton();
    void laPrincipaleResteUtilisable();
    void okPuisAProposEnDonneUneNeuve();
    void fermerLaPrincipaleLaisseVivreAbout();
    void fermerAboutLaisseVivreLaPrincipale();
    void sensInverseSansEffet_data();
    void sensInverseSansEffet();
};

void TestEnsemble::troisPressionsUneFenetre() {
    Ouverte o;
    // The second and third clicks come while a window is already open, so the count of 1 below
    // shows that it is reused.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(o.Command2, Qt::LeftButton);
    const QList<About*> fenetres = FenetresAbout();
    QCOMPARE(fenetres.size(), 1);
    QVERIFY(fenetres.first()->isVisible());
    // Sans propriétaire : une fenêtre à part entière, pas une fille de la principale.
    QVERIFY(fenetres.first()->isWindow());
    QCOMPARE(fenetres.first()->parentWidget(), nullptr);
    // Activation is granted by the window system at its own pace, hence the wait rather than an
    // immediate check.
    QVERIFY(QTest::qWaitForWindowActive(fenetres.first()));
}

void TestEnsemble::toucheSurUnBouton_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("touche");
    QTest::addColumn<bool>("calcule");
    QTest::addColumn<bool>("ouvreAPropos");
    // clang-format off
    QTest::newRow("Entrée sur Command1") << "Command1" << int(Qt::Key_Return) << true << false;
    QTest::newRow("Entrée du pavé sur Command1") << "Command1" << int(Qt::Key_Enter) << true << false;
    QTest::newRow("Espace sur Command1") << "Command1" << int(Qt::Key_Space) << true << false;
    QTest::newRow("Entrée sur Command2") << "Command2" << int(Qt::Key_Return) << false << true;
    QTest::newRow("Entrée du pavé sur Command2") << "Command2" << int(Qt::Key_Enter) << false << true;
    QTest::newRow("Espace sur Command2") << "Command2" << int(Qt::Key_Space) << false << true;
    // The negative case: a key that is neither Enter nor Space must leave the loan empty and open
    // nothing.
    QTest::newRow("une lettre sur Command1") << "Command1" << int(Qt::Key_A) << false << false;
    // clang-format on
}

void TestEnsemble::toucheSurUnBouton() {
    QFETCH(QString, nom);
    QFETCH(int, touche);
    QFETCH(bool, calcule);
    QFETCH(bool, ouvreAPropos);
    Ouverte o;
    // The fields are filled but nothing is calculated yet, so a loan of 151 525,313 can only come
    // from the key sent below.
    o.Saisir(QStringLiteral("5"), QStringLiteral("1000"), QStringLiteral("20"));
    auto* bouton = o.Trouver<QPushButton>(nom.toLatin1().constData());
    bouton->setFocus();
    QTest::keyClick(bouton, Qt::Key(touche));
    QCOMPARE(o.Emprunt->text(), calcule ? QStringLiteral("151 525,313") : QString());
    QCOMPARE(FenetresAbout().size(), ouvreAPropos ? 1 : 0);
}

void TestEnsemble::laPrincipaleResteUtilisable() {
    Ouverte o;
    QTest::mouseClick(o.Command2, Qt::LeftButton);
    QCOMPARE(FenetresAbout().size(), 1);
    // This would fail if About were modal, because the main window could not become active again.
    o.fenetre.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&o.fenetre));
    o.PremiereLigne();
    QCOMPARE(o.Emprunt->text(), QStringLiteral("151 525,313"));
    QCOMPARE(FenetresAbout().size(), 1);
}

void TestEnsemble::okPuisAProposEnDonneUneNeuve() {
    Ouverte o;
    QTest::mouseClick(o.Command2, Qt::LeftButton);
    // value(0) gives null on an empty list, where first() would be invalid; the next check then
    // reports the missing window.
    QPointer<About> premiere = FenetresAbout().value(0);
    QVERIFY(premiere);
    // A size unlike the initial one, so that the 538 by 405 found at the end proves a new window
    // and not the old one shown again.
    premiere->resize(300, 200);
    QTest::mouseClick(premiere->findChild<QPushButton*>(QStringLiteral("CommandOK")),
                      Qt::LeftButton);
    JeterLesFermees();
    QVERIFY(!premiere);
    QVERIFY(FenetresAbout().isEmpty());

    QTest::mouseClick(o.Command2, Qt::LeftButton);
    const QList<About*> fenetres = FenetresAbout();
    QCOMPARE(fenetres.size(), 1);
    QCOMPARE(fenetres.first()->size(), QSize(538, 405));
}

// Le programme finit quand la boucle d'événements rend la main ; les deux tests la font
// tourner comme le programme.
void TestEnsemble::fermerLaPrincipaleLaisseVivreAbout() {
    QPointer<Form1> principale = new Form1;
    // The window deletes itself once closed, so it must live on the heap, and the QPointer tells
    // when it is gone.
    principale->setAttribute(Qt::WA_DeleteOnClose);
    principale->show();
    QPointer<About> about;
    bool aboutSeulOuvert = false;

    // Fires once the loop is running. Capturing by reference works because the loop turns inside
    // this function, while the locals still exist.
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(principale->findChild<QPushButton*>(QStringLiteral("Command2")),
                          Qt::LeftButton);
        about = FenetresAbout().value(0);
        principale->close();
    });
    // If closing the main window had ended the loop, this would not have run in time and the flag
    // would stay false. Closing About here is what lets the loop finish.
    QTimer::singleShot(50, [&] {
        aboutSeulOuvert = !principale && about && about->isVisible();
        if (about)
            about->close();
    });
    QCOMPARE(TournerLaBoucle(), 0);
    QVERIFY(aboutSeulOuvert);
    JeterLesFermees();
    QVERIFY(!about);
}

void TestEnsemble::fermerAboutLaisseVivreLaPrincipale() {
    QPointer<Form1> principale = new Form1;
    principale->setAttribute(Qt::WA_DeleteOnClose);
    principale->show();
    bool principaleSeuleOuverte = false;

    QTimer::singleShot(0, [&] {
        QTest::mouseClick(principale->findChild<QPushButton*>(QStringLiteral("Command2")),
                          Qt::LeftButton);
        FenetresAbout().value(0)->close();
    });
    QTimer::singleShot(50, [&] {
        // The mirror of the previous case: About must be gone while the main window is still there
        // and visible.
        principaleSeuleOuverte = principale && principale->isVisible() && FenetresAbout().isEmpty();
        if (principale)
            principale->close();
    });
    QCOMPARE(TournerLaBoucle(), 0);
    QVERIFY(principaleSeuleOuverte);
    JeterLesFermees();
    QVERIFY(!principale);
}

void TestEnsemble::sensInverseSansEffet_data() {
    QTest::addColumn<int>("quoi");
    QTest::newRow("fenêtre principale, résultats affichés") << 0;
    QTest::newRow("A Propos") << 1;
    QTest::newRow("message sans messagerie") << 2;
}

namespace {

// Ce que peint l'une des fenêtres, ouverte sous le sens de mise en page de l'application.
QImage Peinte(int quoi) {
    // The fixture lives for this call only, so each painting starts from newly built windows that
    // pick up the current layout direction.
    Ouverte o;
    o.PremiereLigne();
    if (quoi == 0)
        return o.fenetre.grab().toImage();
    FausseMessagerie bureau(false);
    About* about = FenetreOuverte();
    if (!about)
        return {};
    QImage image;
    if (quoi == 1) {
        image = about->grab().toImage();
    } else {
        about->findChild<Lien*>(QStringLiteral("Label5"))->Ouvrir();
        // If no message box appeared, the image stays null and the caller's isNull check fails.
        if (auto* message = about->findChild<QMessageBox*>())
            image = message->grab().toImage();
    }
    FermerLesAbout();
    return image;
}

} // namespace

// Le français se lit de gauche à droite : « -reverse » ne retourne ni les textes, ni les
// nombres, ni la place des contrôles.
void TestEnsemble::sensInverseSansEffet() {
    QFETCH(int, quoi);
    const QImage normale = Peinte(quoi);
    // Two null images would compare equal, so the first one has to be proved real.
    QVERIFY(!normale.isNull());
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const QImage inversee = Peinte(quoi);
    QCOMPARE(inversee, normale);
}

QTEST_MAIN(TestEnsemble)
#include "tst_ensemble.moc"
