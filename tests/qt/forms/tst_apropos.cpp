// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FausseMessagerie.h"
#include "Fenetres.h"
#include "forms/LienCourriel.h"
#include "qt/forms/OuvrirAPropos.h"
#include "qt/resources/Billet.h"
#include "qt/resources/Icone.h"
#include "qt/runtime/Couleurs.h"
#include "qt/runtime/Polices.h"
#include "qt/runtime/TwipsEnPixels.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Par le système de fenêtres, comme vient le clic d'un utilisateur : appui, relâche, et pour
// un double clic un second appui qui est aussi un double clic.
QPoint Centre(QWidget* controle) {
    // The point is expressed in window coordinates because the click goes to the window, which
    // then finds for itself the widget lying under it.
    return controle->mapTo(controle->window(), controle->rect().center());
}

// Sends the press and release to the QWindow, not to the widget, so Qt's own hit test chooses the
// target and a control covered by another would not get the click. windowHandle() is null until
// the window has been created natively, so call this on a window already shown.
void Cliquer(QWidget* controle, Qt::MouseButton bouton = Qt::LeftButton) {
    QTest::mouseClick(controle->window()->windowHandle(), bouton, {}, Centre(controle));
}

void DoubleCliquer(QWidget* controle) {
    QTest::mouseDClick(controle->window()->windowHandle(), Qt::LeftButton, {}, Centre(controle));
}

// Des variables d'environnement changées le temps d'un essai ; une valeur nulle retire la variable.
class Environnement {
public:
    // Saves the state of each variable before changing it. List a name once at most: a second
    // entry would save the value set by the first, and the destructor, which goes in list order,
    // would put that one back last.
    Environnement(std::initializer_list<std::pair<const char*, QByteArray>> valeurs) {
        for (const auto& [nom, valeur] : valeurs) {
            // qgetenv gives an empty array both for a variable that is empty and for one that is
            // absent, so presence is recorded separately.
            avant_.append({nom, qgetenv(nom), qEnvironmentVariableIsSet(nom)});
            // isNull, not isEmpty: {} removes the variable, while "" would set it to an empty
            // string.
            if (valeur.isNull())
                qunsetenv(nom);
            else
                qputenv(nom, valeur);
        }
    }
    // Runs on early exits too, which matters because a failing QVERIFY returns from the middle of
    // the test.
    ~Environnement() {
        for (const auto& [nom, valeur, posee] : avant_)
            posee ? qputenv(nom, valeur) : qunsetenv(nom);
    }
    // A copy would restore the same variables a second time, possibly after someone else had
    // changed them.
    Environnement(const Environnement&) = delete;
    Environnement& operator=(const Environnement&) = delete;

private:
    // The name is kept as a bare pointer, so the text must outlive the object; string literals do.
    struct Avant {
        const char* nom;
        QByteArray valeur;
        bool posee;
    };
    QList<Avant> avant_;
};

// Les lanceurs que le programme a démarrés et qui n'ont pas fini.
QList<QProcess*> Lanceurs() {
    // The search covers the descendants of the application object, so a launcher leaves this list
    // when its QProcess is destroyed, not at the moment its program exits.
    return QCoreApplication::instance()->findChildren<QProcess*>();
}

} // namespace

// Qt Test calls the private slots in order, once per row where a matching _data slot supplies
// rows, and cleanup() after each run. Most tests get their window from FenetreOuverte(), which
// opens it and gives null unless exactly one exists. Those that click the address put a
// FausseMessagerie in place first, except lanceurs(), which follows the real path to an external
// program.
class TestAPropos : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void fenetre();
    void disposition_data();
    void disposition();
    void textesDansLeursBoites();
    void image();
    void curseurSurLAdresse();
    void couleurs_data();
    void couleurs();
    void uneSeuleFenetre();
    void reduitePuisRappelee_data();
    void reduitePuisRappelee();
    void fermer_data();
    void fermer();
    void clicSurLAdresse();
    void autresClics_data();
    void autresClics();
    void doubleClicSurLAdresse();
    void messagerie_data();
    void messagerie();
    void lanceurs_data();
    void lanceurs();
    void clavier_data();
    void clavier();
    void adresseAtteinteParTab();
};

void TestAPropos::cleanup() {
    // Deletes outright instead of closing, so nothing waits for an event loop, and does so even
    // after a failed test. An open window is reused by the next call, so one left here would carry
    // its size and focus into the next run. Message boxes parented to it go with it.
    qDeleteAll(FenetresAbout());
}

void TestAPropos::fenetre() {
    About* about = FenetreOuverte();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(about->windowTitle(), u"A Propos de Velquin"_s);
    QCOMPARE(about->windowIcon().pixmap(32).toImage(), ImageProgramme().toImage());
    QCOMPARE(about->size(), QSize(538, 405));
    QVERIFY(about->isWindow());
    QCOMPARE(about->parent(), nullptr);
    // parent() covers the QObject tree; the transient parent is what the window system is told.
    // With both null, the window is not tied to the main one.
    QCOMPARE(about->windowHandle()->transientParent(), nullptr);
    QVERIFY(!about->isModal());
    // This attribute is what turns close() into a deferred deletion, which fermer() and clavier()
    // then flush with JeterLesFermees().
    QVERIFY(about->testAttribute(Qt::WA_DeleteOnClose));

    // Redimensionner ne déplace rien.
    const QRect avant = about->findChild<QPushButton*>(u"CommandOK"_s)->geometry();
    about->resize(800, 600);
    QCOMPARE(about->findChild<QPushButton*>(u"CommandOK"_s)->geometry(), avant);
}

void TestAPropos::disposition_data() {
    QTest::addColumn<QString>("nom");
    // Position and size in twips, 1440 to the inch. At 96 dots per inch a pixel is 15 twips, so
    // the 2175 of Picture1 gives 145 pixels, the size image() finds when it grabs the label.
    QTest::addColumn<QRect>("twips");
    // Zero means the control shows no text, and skips the font checks.
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QColor>("encre"); // invalide : celle par défaut

    const QColor defaut, rouge(255, 0, 0), bleu(0, 0, 255);
    // clang-format off
    QTest::newRow("Picture1") << u"Picture1"_s << QRect(120, 240, 2175, 2175) << 0 << QString() << defaut;
    QTest::newRow("Label1") << u"Label1"_s << QRect(4200, 240, 1935, 495) << 18 << u"Velquin"_s << rouge;
    QTest::newRow("Label2") << u"Label2"_s << QRect(4080, 960, 3855, 375) << 12 << u"version 1 du 21/10/2006"_s << defaut;
    QTest::newRow("Label3") << u"Label3"_s << QRect(3960, 1680, 3855, 375) << 12 << u"par l'équipe Velquin"_s << bleu;
    QTest::newRow("Label4") << u"Label4"_s << QRect(240, 3000, 7575, 615) << 12 << u"Si ce logiciel vous a plu, ou que vous souhaitez le voir évoluer, n'hésitez pas à me contacter"_s << defaut;
    // The text comes from Adresse(), so the row follows the configured contact address instead of
    // repeating it.
    QTest::newRow("Label5") << u"Label5"_s << QRect(1920, 3720, 4815, 495) << 18 << Adresse() << rouge;
    QTest::newRow("Label6") << u"Label6"_s << QRect(840, 4440, 6855, 495) << 12 << u"Merci à Tarvane pour toutes les suggestions et les améliorations"_s << bleu;
    QTest::newRow("CommandOK") << u"CommandOK"_s << QRect(5280, 5040, 2295, 495) << 18 << u"OK"_s << defaut;
    // clang-format on
}

void TestAPropos::disposition() {
    QFETCH(QString, nom);
    QFETCH(QRect, twips);
    QFETCH(int, points);
    QFETCH(QString, texte);
    QFETCH(QColor, encre);

    About* about = FenetreOuverte();
    QVERIFY(about);
    // A direct child is required because geometry() is relative to the parent: inside a nested
    // container the same numbers would mean another place in the window.
    auto* controle = about->findChild<QWidget*>(nom, Qt::FindDirectChildrenOnly);
    QVERIFY(controle);
    QCOMPARE(controle->geometry(),
             EnPixels(Rectangle{twips.x(), twips.y(), twips.width(), twips.height()}));

    if (auto* label = qobject_cast<QLabel*>(controle)) {
        QCOMPARE(label->text(), texte);
        // The picture is a label with no text, so wrapping is not asked of it.
        if (!texte.isEmpty())
            QVERIFY(label->wordWrap());
    } else {
        QCOMPARE(qobject_cast<QPushButton*>(controle)->text(), texte);
    }
    if (points > 0) {
        QCOMPARE(controle->font().pointSize(), points);
        QCOMPARE(controle->font().weight(), QFont::Normal);
        QVERIFY(!controle->font().italic());
        // font() tells what was requested, QFontInfo what the system really supplied. Comparing
        // the latter catches a family silently replaced by another.
        QCOMPARE(QFontInfo(controle->font()).family(),
                 CreerPolice(Police{MsSansSerif, points}).family());
    }
    // Par défaut, la couleur du texte du système pour les étiquettes et les boutons.
    const QColor attendu =
        encre.isValid() ? encre : QApplication::palette(controle).color(QPalette::ButtonText);
    // The colour is read through the role the widget paints its text with, so the check does not
    // depend on which role was used to set it.
    QCOMPARE(controle->palette().color(controle->foregroundRole()), attendu);
}

void TestAPropos::textesDansLeursBoites() {
    About* about = FenetreOuverte();
    QVERIFY(about);
    // La police vraiment employée doit être celle choisie, sinon la mesure ci-dessous dit peu.
    QCOMPARE(QFontInfo(CreerPolice(Police{MsSansSerif, 12})).family(),
             CreerPolice(Police{MsSansSerif, 12}).family());
    const QList<QLabel*> labels = about->findChildren<QLabel*>();
    // Picture1 and Label1 to Label6. The count keeps the loop below from passing because it found
    // too few labels.
    QCOMPARE(labels.size(), 7);
    for (QLabel* label : labels) {
        if (label->text().isEmpty())
            continue;
        // The area left for text once frame and margins are taken off, in the label's own
        // coordinates.
        const QRect boite = label->contentsRect();
        // Lays the text out as the label does, wrapped to the width of the box. Too many lines
        // make the result taller than the box, and a word too long to wrap makes it wider; either
        // way contains() fails below.
        const QRect texte = label->fontMetrics().boundingRect(
            boite, int(label->alignment()) | Qt::TextWordWrap, label->text());
        QVERIFY2(boite.contains(texte),
                 qPrintable(u"%1 : %2 x %3 dans %4 x %5"_s.arg(label->objectName())
                                .arg(texte.width())
                                .arg(texte.height())
                                .arg(boite.width())
                                .arg(boite.height())));
    }
    auto* ok = about->findChild<QPushButton*>(u"CommandOK"_s);
    // The button's text does not wrap, so its width on a single line is enough to compare.
    QVERIFY(ok->fontMetrics().horizontalAdvance(ok->text()) < ok->width());
}

void TestAPropos::image() {
    About* about = FenetreOuverte();
    QVERIFY(about);
    auto* picture = about->findChild<QLabel*>(u"Picture1"_s);
    QVERIFY(picture);
    // With no frame and no scaling, pixel (x, y) of the pixmap is also pixel (x, y) of the label,
    // which the comparisons below rely on.
    QCOMPARE(picture->frameWidth(), 0);
    QVERIFY(!picture->hasScaledContents());

    // Both images are brought to the same format so that their pixel values can be compared
    // directly and the alpha read.
    const QImage billet = ChargerBillet().toImage().convertToFormat(QImage::Format_ARGB32);
    // The picture is 149 pixels high and its box 145, so the last 4 rows are cut. It is 140 wide,
    // which leaves a band of 5 columns, x from 140 to 144, on the right.
    QCOMPARE(billet.size(), QSize(140, 149));
    // La part que la boîte en montre, pas l'image entière laissée à rogner par hasard.
    QCOMPARE(picture->pixmap().size(), QSize(140, 145));
    const QImage vu = picture->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(vu.size(), QSize(145, 145));
    // Base is also the role couleurs() expects FondFenetre to be read from.
    const QColor fond = about->palette().color(QPalette::Base);

    // Les pixels opaques tombent où ils sont dans l'image ; son intervalle transparent et la
    // bande à sa droite montrent la couleur de fond des fenêtres.
    for (const QPoint p : {QPoint(0, 20), QPoint(10, 10), QPoint(70, 36), QPoint(139, 60),
                           QPoint(50, 100), QPoint(120, 144)}) {
        // Checks the sample itself first: a pixel that was not opaque would be blended with the
        // background and could not match the source. Row 144, the last one sampled, is the last
        // that the box shows.
        QCOMPARE(qAlpha(billet.pixel(p)), 255);
        QCOMPARE(vu.pixel(p), billet.pixel(p));
    }
    // The first point lies in the transparent gap inside the picture, the other two in the band
    // beyond column 139.
    for (const QPoint p : {QPoint(70, 74), QPoint(142, 10), QPoint(144, 144)})
        QCOMPARE(QColor(vu.pixel(p)), fond);
}

void TestAPropos::curseurSurLAdresse() {
    About* about = FenetreOuverte();
    QVERIFY(about);
    const QCursor curseur = about->findChild<QLabel*>(u"Label5"_s)->cursor();
    QCOMPARE(curseur.shape(), Qt::BitmapCursor);
    QCOMPARE(curseur.pixmap().toImage(), ImageProgramme().toImage());
    // A widget with no cursor of its own takes its parent's, so a cursor set on the whole window
    // instead of the address would show up here.
    for (const QString& nom : {u"Picture1"_s, u"Label4"_s, u"Label6"_s, u"CommandOK"_s})
        QCOMPARE(about->findChild<QWidget*>(nom)->cursor().shape(), Qt::ArrowCursor);
}

void TestAPropos::couleurs_data() {
    QTest::addColumn<Couleur>("valeur");
    QTest::addColumn<QColor>("couleur");

    // clang-format off
    QTest::newRow("rouge, octet de poids faible") << Couleur(0x000000FF) << QColor(255, 0, 0);
    QTest::newRow("bleu, octet de poids fort") << Couleur(0x00FF0000) << QColor(0, 0, 255);
    // Red is the low byte, then green, then blue: 0x00C0FFFF reads as FF, FF, C0, hence (255, 255,
    // 192). A symmetrical colour would not reveal swapped bytes.
    QTest::newRow("jaune clair") << Couleur(0x00C0FFFF) << QColor(255, 255, 192);
    QTest::newRow("bleu foncé") << Couleur(0x00C00000) << QColor(0, 0, 192);
    // System colours have no fixed value: the expected ones are those couleurs() puts in its
    // palette, Base for this row and Button for the next.
    QTest::newRow("fond de fenêtre du système") << FondFenetre << QColor(1, 2, 3);
    QTest::newRow("face des boutons du système") << FaceBouton << QColor(7, 8, 9);
    // clang-format on
}

void TestAPropos::couleurs() {
    QFETCH(Couleur, valeur);
    QFETCH(QColor, couleur);
    // Des rôles distincts, pour qu'une couleur lue dans le mauvais se voie.
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(1, 2, 3));
    // No row expects this colour. It is here so that a window background read from Window instead
    // of Base gives (4, 5, 6) and fails.
    palette.setColor(QPalette::Window, QColor(4, 5, 6));
    palette.setColor(QPalette::Button, QColor(7, 8, 9));
    QCOMPARE(EnCouleur(valeur, palette), couleur);
}

// The three calls follow one another with no event processed in between, so the second must
// already find the window made by the first.
void TestAPropos::uneSeuleFenetre() {
    OuvrirAPropos();
    OuvrirAPropos();
    OuvrirAPropos();
    const QList<About*> fenetres = FenetresAbout();
    QCOMPARE(fenetres.size(), 1);
    QVERIFY(fenetres.first()->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(fenetres.first()));
}

void TestAPropos::reduitePuisRappelee_data() {
    QTest::addColumn<bool>("agrandie");
    // clang-format off
    QTest::newRow("réduite") << false;
    QTest::newRow("réduite alors qu'elle était agrandie") << true;
    // clang-format on
}

void TestAPropos::reduitePuisRappelee() {
    QFETCH(bool, agrandie);
    About* about = FenetreOuverte();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowActive(about));
    if (agrandie)
        about->showMaximized();
    // Minimising a maximised window keeps the maximised state underneath. Recalling it must
    // therefore drop the minimised state alone, which the second row checks.
    about->showMinimized();
    QVERIFY(about->isMinimized());

    // FenetreOuverte() asks for the window again; the same pointer shows that it was brought back
    // and not replaced.
    QCOMPARE(FenetreOuverte(), about);
    QVERIFY(!about->isMinimized());
    QCOMPARE(about->isMaximized(), agrandie);
    QVERIFY(about->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(about));
    QCOMPARE(QApplication::activeWindow(), about);
}

void TestAPropos::fermer_data() {
    QTest::addColumn<int>("facon");
    // clang-format off
    QTest::newRow("bouton OK") << 0;
    QTest::newRow("close()") << 1;
    QTest::newRow("case de fermeture du cadre") << 2;
    // clang-format on
}

void TestAPropos::fermer() {
    QFETCH(int, facon);
    // A QPointer becomes null when its object is destroyed, which lets the test see the deletion
    // without touching freed memory.
    QPointer<About> ancienne = FenetreOuverte();
    QVERIFY(ancienne);
    QVERIFY(QTest::qWaitForWindowExposed(ancienne));
    QPointer<QLabel> label5 = ancienne->findChild<QLabel*>(u"Label5"_s);
    // Moves away from the initial geometry, so that a window reused or restored at its last size
    // would not pass the size check at the end.
    ancienne->resize(640, 480);
    ancienne->move(ancienne->pos() + QPoint(40, 30));

    if (facon == 0) {
        Cliquer(ancienne->findChild<QPushButton*>(u"CommandOK"_s));
    } else if (facon == 1) {
        ancienne->close();
    } else {
        // Closing from the frame reaches Qt as a close event on the QWindow, which passes it on to
        // the widget. close() starts from the widget and does not exercise that route.
        QCloseEvent fermeture;
        QCoreApplication::sendEvent(ancienne->windowHandle(), &fermeture);
    }
    // No event loop runs here to carry out the deferred deletion, so it is forced before the
    // pointers are examined.
    JeterLesFermees();
    QVERIFY(!ancienne);
    QVERIFY(!label5);
    QVERIFY(FenetresAbout().isEmpty());

    About* nouvelle = FenetreOuverte();
    QVERIFY(nouvelle);
    QVERIFY(nouvelle->isVisible());
    QCOMPARE(nouvelle->size(), QSize(538, 405));
    QCOMPARE(nouvelle->findChild<QLabel*>(u"Label5"_s)->text(), Adresse());
}

void TestAPropos::clicSurLAdresse() {
    // From here to the end of the scope, links land in Recus instead of reaching the desktop. Its
    // constructor also empties Recus, so the counts start from zero.
    FausseMessagerie messagerie;
    About* about = FenetreOuverte();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));

    Cliquer(about->findChild<QLabel*>(u"Label5"_s));
    QCOMPARE(FausseMessagerie::Recus.size(), 1);
    const QUrl& recu = FausseMessagerie::Recus.first();
    QCOMPARE(recu.scheme(), u"mailto"_s);
    // Compared after decoding, so the check holds whether or not some characters of the address
    // had to be percent-encoded.
    QCOMPARE(recu.path(QUrl::FullyDecoded), Adresse());
    // An unencoded question mark or hash in the address would end the path early and start a query
    // or a fragment.
    QVERIFY(!recu.hasQuery());
    QVERIFY(!recu.hasFragment());
    QVERIFY(recu.authority().isEmpty());
    // Une adresse simple voyage telle qu'elle s'écrit.
    if (QRegularExpression(u"^[A-Za-z0-9._~-]+@[A-Za-z0-9._~-]+$"_s).match(Adresse()).hasMatch())
        QCOMPARE(recu.toString(QUrl::FullyEncoded), "mailto:" + Adresse());
    QVERIFY(about->isVisible());
}

void TestAPropos::autresClics_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<Qt::MouseButton>("bouton");
    // clang-format off
    QTest::newRow("clic droit sur l'adresse") << u"Label5"_s << Qt::RightButton;
    QTest::newRow("clic du milieu sur l'adresse") << u"Label5"_s << Qt::MiddleButton;
    QTest::newRow("image") << u"Picture1"_s << Qt::LeftButton;
    QTest::newRow("nom du programme") << u"Label1"_s << Qt::LeftButton;
    QTest::newRow("version") << u"Label2"_s << Qt::LeftButton;
    QTest::newRow("auteur") << u"Label3"_s << Qt::LeftButton;
    QTest::newRow("invitation") << u"Label4"_s << Qt::LeftButton;
    QTest::newRow("remerciements") << u"Label6"_s << Qt::LeftButton;
    // clang-format on
}

// Each row must leave the link unopened, either because the button is not the left one or because
// the control is not the address.
void TestAPropos::autresClics() {
    QFETCH(QString, nom);
    QFETCH(Qt::MouseButton, bouton);
    FausseMessagerie messagerie;
    About* about = FenetreOuverte();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));

    Cliquer(about->findChild<QWidget*>(nom), bouton);
    QVERIFY(FausseMessagerie::Recus.isEmpty());
    QVERIFY(about->isVisible());
}

void TestAPropos::doubleClicSurLAdresse() {
    FausseMessagerie messagerie;
    About* about = FenetreOuverte();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));

    // The second press arrives as a double click, and the whole gesture must open a single link,
    // not one per press.
    DoubleCliquer(about->findChild<QLabel*>(u"Label5"_s));
    QCOMPARE(FausseMessagerie::Recus.size(), 1);
    // Un simple clic ensuite ouvre toujours le lien.
    Cliquer(about->findChild<QLabel*>(u"Label5"_s));
    // Recus accumulates: one link from the double click and one from the single click.
    QCOMPARE(FausseMessagerie::Recus.size(), 2);
}

void TestAPropos::messagerie_data() {
    QTest::addColumn<bool>("ouverte");
    // clang-format off
    QTest::newRow("la messagerie s'ouvre") << true;
    QTest::newRow("aucune messagerie ne s'ouvre") << false;
    // clang-format on
}

void TestAPropos::messagerie() {
    QFETCH(bool, ouverte);
    FausseMessagerie bureau(ouverte);
    About* about = FenetreOuverte();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    // The appearance and the number of top-level widgets are noted before the click, to prove that
    // a successful opening changes nothing on screen.
    const QImage avant = about->grab().toImage();
    const qsizetype fenetres = QApplication::topLevelWidgets().size();

    Cliquer(about->findChild<QLabel*>(u"Label5"_s));
    QCOMPARE(FausseMessagerie::Recus.size(), 1);
    QCOMPARE(FausseMessagerie::Recus.first().path(QUrl::FullyDecoded), Adresse());
    QVERIFY(about->isVisible());
    // The box is looked for as soon as the click returns, with no wait. It must therefore open
    // without a nested event loop, which would hold Cliquer() until someone dismissed it.
    auto* message = about->findChild<QMessageBox*>();
    if (ouverte) {
        QVERIFY(!message);
        QCOMPARE(QApplication::topLevelWidgets().size(), fenetres);
        QCOMPARE(about->grab().toImage(), avant);
        return;
    }
    QVERIFY(message);
    QVERIFY(message->isVisible());
    QVERIFY2(message->text().contains(u"Aucun programme de messagerie"_s),
             qPrintable(message->text()));
    // L'adresse se sélectionne et se copie.
    QLabel* porteuse = nullptr;
    // QMessageBox spreads its content over several labels, so the right one is found by its text
    // and not by an internal name.
    for (QLabel* label : message->findChildren<QLabel*>())
        if (label->text().contains(Adresse()))
            porteuse = label;
    QVERIFY(porteuse);
    QVERIFY(porteuse->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(porteuse->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    // Emptied first, so that an address copied earlier cannot make the last check pass.
    QApplication::clipboard()->clear();
    // Selects the address alone, so the copy must equal it exactly. The offset is counted in
    // text(), which matches what is displayed as long as the label holds plain text.
    porteuse->setSelection(int(porteuse->text().indexOf(Adresse())), int(Adresse().size()));
    QTest::keySequence(porteuse, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), Adresse());
}

void TestAPropos::lanceurs_data() {
    QTest::addColumn<QString>(
        "script"); // xdg-open à sa place ; nul : aucun ; « xdg-utils » : le vrai
    QTest::addColumn<bool>("lent");
    QTest::addColumn<bool>("message");
    // clang-format off
    QTest::newRow("lanceur qui ouvre la messagerie") << u"exit 0"_s << false << false;
    QTest::newRow("lanceur qui finit par 3") << u"exit 3"_s << false << true;
    // The full path is needed because PATH is reduced to the temporary folder, where sleep does
    // not exist.
    QTest::newRow("lanceur lent qui finit par 3") << u"/bin/sleep 2; exit 3"_s << true << true;
    // The shell sends the signal to itself, so the launcher ends by a crash and not with an exit
    // code.
    QTest::newRow("lanceur qui plante") << u"kill -SEGV $$"_s << false << true;
    // A null script writes no file, so PATH points to a folder with no xdg-open in it and the
    // start itself fails.
    QTest::newRow("aucun lanceur") << QString() << false << true;
    QTest::newRow("xdg-utils sans messagerie") << u"xdg-utils"_s << false << true;
    // clang-format on
}

// Le vrai chemin jusqu'au bureau : un xdg-open trouvé dans PATH, lancé sans l'attendre.
void TestAPropos::lanceurs() {
    QFETCH(QString, script);
    QFETCH(bool, lent);
    QFETCH(bool, message);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    // The environment takes bytes, so the path is encoded the way file names are on this system.
    const QByteArray ici = QFile::encodeName(dossier.path());
    const QString arguments = dossier.filePath(u"arguments"_s);
    const bool reel = script == u"xdg-utils"_s;
    if (reel) {
        // The real xdg-utils are required: the row fails when they are absent, it is not skipped.
        QVERIFY2(QFile::exists(u"/usr/bin/xdg-open"_s),
                 "xdg-utils absent : outils/dependances.sh --tests");
        // These folders stay empty, and the XDG variables below point to them, so no setting of
        // the machine's user comes into play.
        QVERIFY(QDir(dossier.path()).mkpath(u"config"_s) && QDir(dossier.path()).mkpath(u"data"_s));
    } else if (!script.isNull()) {
        QFile lanceur(dossier.filePath(u"xdg-open"_s));
        QVERIFY(lanceur.open(QIODevice::WriteOnly));
        lanceur.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$VELQUIN_ARGUMENTS\"\n");
        lanceur.write(script.toUtf8() + '\n');
        // Closed before it is launched: the content must be on disk, and Linux refuses to execute
        // a file still open for writing.
        lanceur.close();
        QVERIFY(lanceur.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // Le vrai xdg-open, sans bureau ni messagerie connus, ni navigateur de secours.
    const Environnement environnement{
        {"PATH", reel ? QByteArray("/usr/bin:/bin") : ici},
        {"VELQUIN_ARGUMENTS", QFile::encodeName(arguments)},
        {"HOME", ici},
        {"XDG_CONFIG_HOME", ici + "/config"},
        {"XDG_CONFIG_DIRS", ici + "/config"},
        {"XDG_DATA_HOME", ici + "/data"},
        {"XDG_DATA_DIRS", ici + "/data"},
        {"XDG_CURRENT_DESKTOP", "X-Velquin-Essai"},
        {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
        {"DISPLAY", ":99999"},
        {"BROWSER", "velquin-aucun-navigateur"},
        {"KDE_FULL_SESSION", {}},
        {"GNOME_DESKTOP_SESSION_ID", {}},
        {"MATE_DESKTOP_SESSION_ID", {}},
        {"DESKTOP_SESSION", {}},
    };

    About* about = FenetreOuverte();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    Cliquer(about->findChild<QLabel*>(u"Label5"_s));
    if (lent) {
        // Le clic a rendu la main pendant que le lanceur tourne encore.
        QCOMPARE(Lanceurs().size(), 1);
        // Checked for the slow row alone: with the others the launcher may already have ended by
        // now, and the result would depend on timing.
        QVERIFY(Lanceurs().first()->state() != QProcess::NotRunning);
        QVERIFY(!about->findChild<QMessageBox*>());
    }
    // Polls while processing events, which the end of a QProcess needs in order to be noticed. The
    // limit leaves ample room for the 2 seconds of the slow script.
    QTRY_VERIFY_WITH_TIMEOUT(Lanceurs().isEmpty(), 20000);
    // One more pass over pending events, so that what was queued as the launcher ended is done
    // before the box is looked for.
    QTest::qWait(0);
    auto* affiche = about->findChild<QMessageBox*>();
    QCOMPARE(bool(affiche), message);
    if (affiche)
        QVERIFY2(affiche->text().contains(Adresse()), qPrintable(affiche->text()));
    // The real xdg-open does not record its arguments, and without a launcher nothing does, so
    // there is no file to read in those two rows.
    if (!reel && !script.isNull()) {
        // Un seul argument, le lien tel que LienCourriel l'a encodé.
        QFile recus(arguments);
        QVERIFY(recus.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(recus.readAll()),
                 u"1\n"_s + Texte(LienCourriel(AdresseContact)) + u"\n"_s);
    }
}

void TestAPropos::clavier_data() {
    QTest::addColumn<bool>("tabulation"); // d'OK à l'adresse d'abord
    QTest::addColumn<int>("touche");
    QTest::addColumn<bool>("fermee");
    QTest::addColumn<int>("liens");
    // clang-format off
    QTest::newRow("Échap ferme comme OK") << false << int(Qt::Key_Escape) << true << 0;
    QTest::newRow("Entrée sur OK") << false << int(Qt::Key_Return) << true << 0;
    QTest::newRow("Entrée du pavé sur OK") << false << int(Qt::Key_Enter) << true << 0;
    QTest::newRow("Espace sur OK") << false << int(Qt::Key_Space) << true << 0;
    QTest::newRow("Entrée sur l'adresse") << true << int(Qt::Key_Return) << false << 1;
    QTest::newRow("Entrée du pavé sur l'adresse") << true << int(Qt::Key_Enter) << false << 1;
    QTest::newRow("Espace sur l'adresse") << true << int(Qt::Key_Space) << false << 1;
    QTest::newRow("Échap sur l'adresse") << true << int(Qt::Key_Escape) << true << 0;
    // A key that is neither an activation nor Escape must do nothing: the window stays and no link
    // leaves.
    QTest::newRow("une lettre sur l'adresse") << true << int(Qt::Key_A) << false << 0;
    // clang-format on
}

void TestAPropos::clavier() {
    QFETCH(bool, tabulation);
    QFETCH(int, touche);
    QFETCH(bool, fermee);
    QFETCH(int, liens);
    FausseMessagerie bureau(true);
    // The key may destroy the window, so a plain pointer could not be examined afterwards.
    QPointer<About> about = FenetreOuverte();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowActive(about));
    // The rows without Tab rely on OK having the focus at opening, and those with it on the
    // address being one Tab away.
    QCOMPARE(QApplication::focusWidget(), about->findChild<QPushButton*>(u"CommandOK"_s));
    if (tabulation)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

    // The focus is read again here because Tab may have moved it since the line above.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(touche));
    JeterLesFermees();
    QCOMPARE(about.isNull(), fermee);
    QCOMPARE(FausseMessagerie::Recus.size(), liens);
}

// L'adresse entre dans l'ordre de tabulation après OK, seule, et montre son focus.
void TestAPropos::adresseAtteinteParTab() {
    About* about = FenetreOuverte();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowActive(about));
    auto* ok = about->findChild<QPushButton*>(u"CommandOK"_s);
    auto* adresse = about->findChild<QLabel*>(u"Label5"_s);
    // Taken while OK holds the focus, to be compared later with the same label focused.
    const QImage sansFocus = adresse->grab().toImage();
    // Starting from OK, Tab must give the address, OK, then the address again. Going round twice
    // in this way shows that no other control sits in the cycle.
    for (QWidget* suivant : QList<QWidget*>{adresse, ok, adresse}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), suivant);
    }
    // The loop ends on the address, so this grab shows it focused; an identical image would mean
    // that a keyboard user cannot see where they are.
    QVERIFY(adresse->grab().toImage() != sansFocus);
    // Un clic ouvre le lien sans lui donner le focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ok);
    // The right button tests the focus without opening anything: no FausseMessagerie is in place
    // here, so a left click would go to the real desktop.
    Cliquer(adresse, Qt::RightButton);
    QCOMPARE(QApplication::focusWidget(), ok);
}

QTEST_MAIN(TestAPropos)
#include "tst_apropos.moc"
