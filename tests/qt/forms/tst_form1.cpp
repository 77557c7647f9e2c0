// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ouverte.h"
#include "qt/resources/Icone.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLayout>
#include <QTest>

namespace {

// Drives the main window of a loan calculator with simulated keys, clicks, pastes and
// accessibility calls, then checks what its widgets hold and paint. Each test opens its own
// Ouverte, so no field, unit or focus carries over to the next. The usual path fills Pret, Montant
// and Duree, sets the unit in Multi, clicks Command1 and reads Emprunt and Cout, where error
// messages also appear. Around that path, the tests hold the window to fixed geometry, colours,
// texts and tab order, and require that a change of input empties results already shown.
const QColor JauneClair(255, 255, 192);
const QColor BleuFonce(0, 0, 192);

// Converts a rectangle from twips to pixels at 15 twips per pixel: Label1's 240, 120, 9975, 1095
// becomes 16, 8, 665, 73. Integer division would silently drop a remainder, so a value that is not
// a multiple of 15 aborts the whole run instead of giving a rectangle one pixel off.
QRect EnPixelsExacts(int gauche, int haut, int largeur, int hauteur) {
    for (int t : {gauche, haut, largeur, hauteur})
        if (t % 15 != 0)
            qFatal("%d twips ne tombent pas sur un pixel", t);
    return {gauche / 15, haut / 15, largeur / 15, hauteur / 15};
}

// Scans row by row and stops at the first exact match. Antialiased edges blend text and background
// into other shades, so for text this needs at least one pixel fully covered by a stroke.
bool ContientLaCouleur(const QImage& image, const QColor& couleur) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == couleur)
                return true;
    return false;
}

} // namespace

// Qt Test runs the private slots in declaration order and pairs each one with the slot of the same
// name ending in _data, calling it once per row. A renamed test must therefore keep its _data twin
// in step. The clipboard is shared by the whole process, so the tests that paste set it themselves
// first.
class TestForm1 : public QObject {
    Q_OBJECT
private slots:
    void fenetre();
    void disposition_data();
    void disposition();
    void couleurs();
    void textes_data();
    void textes();
    void depart();
    void ordreDeTabulation();
    void calcul_data();
    void calcul();
    void choisirMois_data();
    void choisirMois();
    void collagesAutourDUnNombre_data();
    void collagesAutourDUnNombre();
    void longsTextesLusEntiers_data();
    void longsTextesLusEntiers();
    void uneModificationDePlus_data();
    void uneModificationDePlus();
    void saisiesSansEffet_data();
    void saisiesSansEffet();
    void frappeDansMultiVideLesResultats();
    void uniteTapee_data();
    void uniteTapee();
    void choixApresUniteIllisible_data();
    void choixApresUniteIllisible();
    void effacerLeTaux();
    void espaceAuDepart();
    void entreeNePresseRien_data();
    void entreeNePresseRien();
    void textesDansLeursBoites_data();
    void textesDansLeursBoites();
    void messagesDansLeResultat_data();
    void messagesDansLeResultat();
    void resultatLuParSonDebut_data();
    void resultatLuParSonDebut();
};

void TestForm1::fenetre() {
    Ouverte o;
    QCOMPARE(o.fenetre.windowTitle(), QStringLiteral("Velquin"));
    QCOMPARE(o.fenetre.size(), QSize(700, 319));
    // QImage equality also compares the pixel format, so the expected image is converted to
    // premultiplied ARGB first; otherwise identical pixels could still compare unequal.
    QCOMPARE(o.fenetre.windowIcon().pixmap(32, 32).toImage(),
             ImageProgramme().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // A layout would move the children on resize and override the fixed geometry checked below and
    // in disposition.
    QVERIFY(!o.fenetre.layout());

    // Redimensionnable, et rien à l'intérieur ne suit le cadre.
    QVERIFY(o.fenetre.minimumSize() != o.fenetre.maximumSize());
    // Geometries are recorded in the order of enfants, so the same index finds the same child
    // again after the resize.
    QList<QRect> avant;
    const auto enfants = o.fenetre.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (auto* enfant : enfants)
        avant << enfant->geometry();
    o.fenetre.resize(1000, 600);
    // The window system may apply a resize later, so this waits for the new size; checking the
    // children before it took effect would prove nothing.
    QTRY_COMPARE(o.fenetre.size(), QSize(1000, 600));
    for (qsizetype i = 0; i < enfants.size(); ++i)
        QCOMPARE(enfants[i]->geometry(), avant[i]);
}

// The rectangles stay in twips, so a row can be changed without converting by hand; EnPixelsExacts
// stops the run on a value that misses the pixel grid.
void TestForm1::disposition_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("sorte");
    QTest::addColumn<QRect>("cadre");

    // clang-format off
    QTest::newRow("Label1") << "Label1" << "QLabel" << EnPixelsExacts(240, 120, 9975, 1095);
    QTest::newRow("Label2") << "Label2" << "QLabel" << EnPixelsExacts(240, 1560, 3135, 255);
    QTest::newRow("Pret") << "Pret" << "QLineEdit" << EnPixelsExacts(3600, 1440, 975, 390);
    QTest::newRow("Label3") << "Label3" << "QLabel" << EnPixelsExacts(240, 2160, 3135, 255);
    QTest::newRow("Montant") << "Montant" << "QLineEdit" << EnPixelsExacts(3600, 2040, 2295, 390);
    QTest::newRow("Label4") << "Label4" << "QLabel" << EnPixelsExacts(240, 2640, 2295, 255);
    QTest::newRow("Duree") << "Duree" << "QLineEdit" << EnPixelsExacts(3600, 2520, 1095, 390);
    QTest::newRow("Multi") << "Multi" << "QComboBox" << EnPixelsExacts(4920, 2520, 1695, 390);
    QTest::newRow("Command1") << "Command1" << "QPushButton" << EnPixelsExacts(360, 3120, 9495, 375);
    QTest::newRow("Label5") << "Label5" << "QLabel" << EnPixelsExacts(360, 3840, 3615, 255);
    QTest::newRow("Emprunt") << "Emprunt" << "QLineEdit" << EnPixelsExacts(4080, 3720, 2895, 390);
    QTest::newRow("Label7") << "Label7" << "QLabel" << EnPixelsExacts(1440, 4320, 2535, 375);
    QTest::newRow("Cout") << "Cout" << "QLineEdit" << EnPixelsExacts(4080, 4200, 2895, 390);
    QTest::newRow("Command2") << "Command2" << "QPushButton" << EnPixelsExacts(8040, 3960, 2055, 495);
    // clang-format on
}

void TestForm1::disposition() {
    QFETCH(QString, nom);
    QFETCH(QString, sorte);
    QFETCH(QRect, cadre);

    Ouverte o;
    auto* controle = o.Trouver<QWidget>(nom.toLatin1().constData());
    // inherits() walks up the meta-object chain, so a subclass of the expected Qt class passes
    // too. On failure the message gives the actual class.
    QVERIFY2(controle->inherits(sorte.toLatin1().constData()), controle->metaObject()->className());
    // geometry() is relative to the parent, so the expected frames are window coordinates only if
    // the parent is the window itself.
    QCOMPARE(controle->parentWidget(), &o.fenetre);
    QCOMPARE(controle->geometry(), cadre);

    // Arial, ou la police que fontconfig donne à sa place, en 12 points.
    const QFontInfo fonte(controle->font());
    QVERIFY2(fonte.family() == QLatin1String("Arial") ||
                 fonte.family() == QLatin1String("Liberation Sans"),
             qPrintable(fonte.family()));
    QCOMPARE(fonte.pointSize(), 12);
    QCOMPARE(fonte.weight(), QFont::Normal);
    QVERIFY(!fonte.italic());

    // A label that took focus would add a stop to the circle that ordreDeTabulation walks.
    if (sorte == QLatin1String("QLabel"))
        QCOMPARE(controle->focusPolicy(), Qt::NoFocus);
}

// Checks the rendered pixels because a style or a parent may paint something other than what the
// palette announces.
void TestForm1::couleurs() {
    Ouverte o;
    auto* label1 = o.Trouver<QLabel>("Label1");
    QCOMPARE(label1->palette().color(QPalette::WindowText), BleuFonce);

    // Ce qui est peint, pas seulement ce que disent les palettes.
    const QImage introduction = label1->grab().toImage();
    // Two opposite corners, one pixel in from the edge, show that the yellow fills the whole box
    // and not just the area behind the text.
    QCOMPARE(introduction.pixelColor(1, 1), JauneClair);
    QCOMPARE(introduction.pixelColor(introduction.width() - 2, introduction.height() - 2),
             JauneClair);
    QVERIFY(ContientLaCouleur(introduction, BleuFonce));

    const QImage face = o.Command1->grab().toImage();
    // Samples at mid-height, eight pixels in from each side, to get past the frame while staying
    // near the edge, away from the centre. Command1 is 633 pixels wide, so the points are x = 8
    // and x = 624, mirror images of each other.
    QCOMPARE(face.pixelColor(8, face.height() / 2), JauneClair);
    QCOMPARE(face.pixelColor(face.width() - 9, face.height() / 2), JauneClair);

    const QImage autre = o.Command2->grab().toImage();
    // The yellow must stay on Command1 and not spread to the other button.
    QVERIFY(autre.pixelColor(8, autre.height() / 2) != JauneClair);
}

void TestForm1::textes_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("texte");

    // clang-format off
    QTest::newRow("Label1") << "Label1" << "   Vous voulez acheter de l'immobilier, une voiture ou une belle paire de chaussures. Vous connaissez le taux brut du marché (sans les frais de dossiers et d'assurances). Vous savez velquin vous voulez mettre par mois et pendant velquin de mois ou d'années, alors utilisez ce programme pour savoir velquin vous pouvez emprunter pour votre achat !";
    QTest::newRow("Label2") << "Label2" << "Taux du marché en % l'an";
    QTest::newRow("Label3") << "Label3" << "Montant de votre mensualité";
    QTest::newRow("Label4") << "Label4" << "Durée de l'emprunt";
    QTest::newRow("Label5") << "Label5" << "Je peux emprunter la somme de :";
    QTest::newRow("Label7") << "Label7" << "Coût total des intérêts :";
    QTest::newRow("Command1") << "Command1" << "Velquin puis-je emprunter ?";
    QTest::newRow("Command2") << "Command2" << "A Propos";
    // Entry fields have no caption of their own, so these rows give the name a screen reader
    // announces. Emprunt and Cout leave out the final colon that their visible labels carry.
    QTest::newRow("nom lu de Pret") << "Pret" << "Taux du marché en % l'an";
    QTest::newRow("nom lu de Montant") << "Montant" << "Montant de votre mensualité";
    QTest::newRow("nom lu de Duree") << "Duree" << "Durée de l'emprunt";
    QTest::newRow("nom lu de Emprunt") << "Emprunt" << "Je peux emprunter la somme de";
    QTest::newRow("nom lu de Cout") << "Cout" << "Coût total des intérêts";
    // clang-format on
}

// One table serves three kinds of control: labels and buttons are checked by their visible text,
// and the rest by their accessible name.
void TestForm1::textes() {
    QFETCH(QString, nom);
    QFETCH(QString, texte);

    Ouverte o;
    auto* controle = o.Trouver<QWidget>(nom.toLatin1().constData());
    if (auto* label = qobject_cast<QLabel*>(controle)) {
        QCOMPARE(label->text(), texte);
        // Plain text is shown as written. With format detection or rich text, markup would be
        // interpreted and the leading spaces of Label1 could collapse.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    } else if (auto* bouton = qobject_cast<QPushButton*>(controle)) {
        QCOMPARE(bouton->text(), texte);
    } else {
        QCOMPARE(controle->accessibleName(), texte);
    }
    if (nom == QLatin1String("Label1")) {
        auto* label = qobject_cast<QLabel*>(controle);
        QVERIFY(label->wordWrap());
        // alignment() combines horizontal and vertical flags, so the horizontal one is tested with
        // a mask, not by equality.
        QVERIFY(label->alignment() & Qt::AlignHCenter);
    }
}

void TestForm1::depart() {
    Ouverte o;
    for (auto* zone : {o.Pret, o.Montant, o.Duree, o.Emprunt, o.Cout}) {
        QVERIFY(zone->text().isEmpty());
        // The two result fields accept typing as well; saisiesSansEffet depends on that.
        QVERIFY(!zone->isReadOnly());
    }
    QVERIFY(o.Multi->isEditable());
    QCOMPARE(o.Multi->count(), 2);
    QCOMPARE(o.Multi->itemText(0), QStringLiteral("Année"));
    QCOMPARE(o.Multi->itemText(1), QStringLiteral("Mois"));
    // Other tests rely on this default unit: a duration of 20 with nothing chosen in Multi means
    // 240 monthly payments.
    QCOMPARE(o.Multi->currentText(), QStringLiteral("Année"));
    QVERIFY(o.Command1->hasFocus());
}

void TestForm1::ordreDeTabulation() {
    Ouverte o;
    // Starts after Command1, which has the initial focus, and ends with it, so eight presses of
    // Tab must close the circle without an extra stop.
    const QList<QWidget*> ordre{o.Pret,    o.Montant, o.Duree,    o.Multi,
                                o.Emprunt, o.Cout,    o.Command2, o.Command1};
    QVERIFY(o.Command1->hasFocus());
    for (auto* suivant : ordre) {
        // The key goes to whichever widget has the focus now, since the receiver changes at each
        // step.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(suivant->hasFocus(), qPrintable(suivant->objectName()));
    }
}

// Where the inputs are accepted, the cost is the sum of the payments minus the loan. In the second
// row, 36 payments of 500 make 18 000, and 18 000 - 16 435,508 leaves 1 564,492.
void TestForm1::calcul_data() {
    QTest::addColumn<QString>("taux");
    QTest::addColumn<QString>("mensualite");
    QTest::addColumn<QString>("duree");
    QTest::addColumn<bool>("enMois");
    QTest::addColumn<QString>("emprunt");
    QTest::addColumn<QString>("cout");

    // clang-format off
    QTest::newRow("premier exemple") << "5" << "1000" << "20" << false << "151 525,313" << "88 474,687";
    QTest::newRow("en mois") << "6" << "500" << "36" << true << "16 435,508" << "1 564,492";
    QTest::newRow("taux à virgule") << "4,5" << "800" << "15" << false << "104 576,081" << "39 423,919";
    // A fractional number of years is converted to months, not rounded to whole years: 1,5 makes
    // 18 payments, 18 000 in all, of which 693,133 is interest.
    QTest::newRow("durée à virgule") << "5" << "1000" << "1,5" << false << "17 306,867" << "693,133";
    // Below zero the loan exceeds what is paid back: 120 payments of 1000 make 120 000 against 132
    // 963,941, so the cost is shown negative, not refused.
    QTest::newRow("taux négatif") << "-2" << "1000" << "10" << false << "132 963,941" << "-12 963,941";
    // An unreadable input puts the message in Emprunt and leaves Cout empty, so no figure stands
    // beside an error.
    QTest::newRow("taux illisible") << "% 5" << "1000" << "20" << false << "Taux illisible" << "";
    // 0,0625 is exact in binary, so this is a true tie at the third decimal: rounding away from
    // zero gives 063, where rounding half to even would give 062. The zero rate and single payment
    // make the loan equal the amount typed.
    QTest::newRow("demi tapé, arrondi loin de zéro") << "0" << "1000,0625" << "1" << true << "1 000,063" << "0,000";
    // 1999999,9995 has no exact binary form, so the tie has to be settled as typed in decimal. The
    // carry then runs through all the digits and changes the length of the number.
    QTest::newRow("demi tapé qui passe au million") << "0" << "1999999,9995" << "1" << true << "2 000 000,000" << "0,000";
    QTest::newRow("juste sous le demi") << "0" << "1000,0624" << "1" << true << "1 000,062" << "0,000";
    // A yearly rate of -1200 % is -100 % a month, which makes the factor 1 + t zero, and a payment
    // cannot be discounted by zero.
    QTest::newRow("taux de -1200 %") << "-1200" << "1000" << "20" << false << "Taux impossible" << "";
    // Here the factor is -1, and its 240th power is 1, so the usual formula would give a finite
    // loan of 0. Testing the result for infinity would miss this case; the rate itself has to be
    // refused.
    QTest::newRow("taux de -2400 %") << "-2400" << "1000" << "20" << false << "Taux impossible" << "";
    // The factor is -1/12, and over 12 payments its even power makes the formula yield a large
    // positive sum that looks valid.
    QTest::newRow("taux de -1300 % sur un an") << "-1300" << "1000" << "1" << false << "Taux impossible" << "";
    // Just inside the limit: the factor is 1/1200, so a single payment of 1000 is worth 1000 ×
    // 1200 = 1 200 000, and the cost is 1000 - 1 200 000.
    QTest::newRow("taux de -1199 %") << "-1199" << "1000" << "1" << true << "1 200 000,000" << "-1 199 000,000";
    // clang-format on
}

void TestForm1::calcul() {
    QFETCH(QString, taux);
    QFETCH(QString, mensualite);
    QFETCH(QString, duree);
    QFETCH(bool, enMois);
    QFETCH(QString, emprunt);
    QFETCH(QString, cout);

    Ouverte o;
    o.Saisir(taux, mensualite, duree);
    if (enMois)
        o.ChoisirALaSouris(1);
    QTest::mouseClick(o.Command1, Qt::LeftButton);
    QCOMPARE(o.Emprunt->text(), emprunt);
    QCOMPARE(o.Cout->text(), cout);
}

void TestForm1::choisirMois_data() {
    QTest::addColumn<bool>("aLaSouris");
    QTest::newRow("à la souris") << true;
    QTest::newRow("flèche vers le bas") << false;
}

void TestForm1::choisirMois() {
    QFETCH(bool, aLaSouris);

    Ouverte o;
    o.PremiereLigne();
    // Confirms that a result is on display first; the emptiness checked after the change of unit
    // would otherwise mean nothing.
    QCOMPARE(o.Emprunt->text(), QStringLiteral("151 525,313"));
    if (aLaSouris) {
        o.ChoisirALaSouris(1);
    } else {
        o.Multi->setFocus();
        QTest::keyClick(o.Multi, Qt::Key_Down);
    }
    QCOMPARE(o.Multi->currentText(), QStringLiteral("Mois"));
    QVERIFY(o.Emprunt->text().isEmpty());
    QVERIFY(o.Cout->text().isEmpty());

    // 20 mensualités maintenant, la durée inchangée.
    QTest::mouseClick(o.Command1, Qt::LeftButton);
    // The duration now counts 20 payments instead of 240, 20 000 in all, and 20 000 - 19 151,108
    // gives the 848,892 of the cost.
    QCOMPARE(o.Emprunt->text(), QStringLiteral("19 151,108"));
    QCOMPARE(o.Cout->text(), QStringLiteral("848,892"));
}

// Characters that come along with a copied number are ignored around it but not within it. The
// last row must not be joined into 1000, since 10 and 00 may be two separate cells or lines.
void TestForm1::collagesAutourDUnNombre_data() {
    QTest::addColumn<QString>("presse"); // ce que contient le presse-papiers, collé dans Montant
    QTest::addColumn<QString>("emprunt");

    // clang-format off
    QTest::newRow("fin de ligne d'un terminal") << "1000\n" << "151 525,313";
    QTest::newRow("fin de ligne d'un tableur") << "1000\r\n" << "151 525,313";
    QTest::newRow("retour chariot seul") << "1000\r" << "151 525,313";
    QTest::newRow("marque d'ordre d'octets devant") << QString::fromUtf8("\uFEFF1000") << "151 525,313";
    QTest::newRow("espace sans chasse et marque de sens") << QString::fromUtf8("\u200B1000\u200E") << "151 525,313";
    QTest::newRow("fin de ligne dans le nombre") << "10\n00" << "Mensualité illisible";
    // clang-format on
}

void TestForm1::collagesAutourDUnNombre() {
    QFETCH(QString, presse);
    QFETCH(QString, emprunt);

    Ouverte o;
    o.Taper(o.Pret, QStringLiteral("5"));
    o.Taper(o.Duree, QStringLiteral("20"));
    QApplication::clipboard()->setText(presse);
    o.Montant->setFocus();
    QTest::keySequence(o.Montant, QKeySequence::Paste);
    // The field keeps the pasted text unchanged, invisible characters included. The tolerance
    // therefore belongs to the reading of the number, not to the paste.
    QCOMPARE(o.Montant->text(), presse);
    QTest::mouseClick(o.Command1, Qt::LeftButton);
    QCOMPARE(o.Emprunt->text(), emprunt);
}

// QLineEdit holds 32 767 characters by default and cuts off the rest. These texts are longer, and
// each goes in by three routes, since a limit lifted for one might remain on another.
void TestForm1::longsTextesLusEntiers_data() {
    QTest::addColumn<QString>("texte"); // mis dans Montant
    // 0 collé, 1 écrit par l'accessibilité, 2 inséré par elle.
    QTest::addColumn<int>("voie");
    QTest::addColumn<QString>("emprunt");
    // Le nombre est à la fin : couper le texte en ferait un autre, ou zéro.
    const QString quaranteMille = QString(39996, u'0') + QStringLiteral("1000");
    // 32 766 zeros and four digits make 32 770 characters. Cut at 32 767, the text would end in a
    // lone 1 and be read as 1 instead of 1000.
    const QString justeAuDela = QString(32766, u'0') + QStringLiteral("1000");
    // The stray x lies beyond the default limit: a cut text would be all zeros and give a
    // valid-looking result where an error is due.
    const QString illisible = QString(39996, u'0') + QStringLiteral("10x0");
    const char* voies[] = {"collé", "écrit par l'accessibilité", "inséré par l'accessibilité"};
    for (int voie = 0; voie < 3; ++voie) {
        QTest::addRow("40 000 caractères, %s", voies[voie])
            << quaranteMille << voie << "151 525,313";
        QTest::addRow("32 770 caractères, %s", voies[voie]) << justeAuDela << voie << "151 525,313";
        QTest::addRow("40 000 caractères illisibles au bout, %s", voies[voie])
            << illisible << voie << "Mensualité illisible";
    }
}

void TestForm1::longsTextesLusEntiers() {
    QFETCH(QString, texte);
    QFETCH(int, voie);
    QFETCH(QString, emprunt);

    Ouverte o;
    o.Taper(o.Pret, QStringLiteral("5"));
    o.Taper(o.Duree, QStringLiteral("20"));
    if (voie == 0) {
        QApplication::clipboard()->setText(texte);
        o.Montant->setFocus();
        QTest::keySequence(o.Montant, QKeySequence::Paste);
    } else {
        QAccessibleInterface* zone = QAccessible::queryAccessibleInterface(o.Montant);
        QVERIFY(zone && zone->editableTextInterface());
        if (voie == 1)
            zone->setText(QAccessible::Value, texte);
        else
            zone->editableTextInterface()->insertText(0, texte);
    }
    // Checks the length before calculating, so that a truncated entry is told apart from a reading
    // error.
    QCOMPARE(o.Montant->text().size(), texte.size());
    QTest::mouseClick(o.Command1, Qt::LeftButton);
    QCOMPARE(o.Emprunt->text(), emprunt);
}

// Starting from 5, 1000 and 20, each row alters one field by one action. Results must go because
// the text changed, even when its value did not: a space after the 5 still reads as 5.
void TestForm1::uneModificationDePlus_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QKeySequence>("touches");
    QTest::addColumn<QString>("presse"); // ce que contient le presse-papiers

    const QKeySequence coller(QKeySequence::Paste), couper(QKeySequence::Cut);
    // clang-format off
    QTest::newRow("un chiffre au taux") << "Pret" << QKeySequence(Qt::Key_0) << "";
    QTest::newRow("un chiffre à la mensualité") << "Montant" << QKeySequence(Qt::Key_5) << "";
    QTest::newRow("un chiffre à la durée") << "Duree" << QKeySequence(Qt::Key_1) << "";
    QTest::newRow("un blanc, même nombre") << "Pret" << QKeySequence(Qt::Key_Space) << "";
    QTest::newRow("un effacement") << "Montant" << QKeySequence(Qt::Key_Backspace) << "";
    QTest::newRow("un collage") << "Duree" << coller << "5";
    QTest::newRow("un collage vide de sens") << "Pret" << coller << "abc";
    QTest::newRow("une coupe") << "Montant" << couper << "";
    // clang-format on
}

void TestForm1::uneModificationDePlus() {
    QFETCH(QString, nom);
    QFETCH(QKeySequence, touches);
    QFETCH(QString, presse);

    Ouverte o;
    o.PremiereLigne();
    QVERIFY(!o.Emprunt->text().isEmpty() && !o.Cout->text().isEmpty());
    QApplication::clipboard()->setText(presse);
    auto* zone = o.Trouver<QLineEdit>(nom.toLatin1().constData());
    zone->setFocus();
    // Puts the cursor at the end with no selection, so that a key appends instead of replacing:
    // the rate goes from 5 to 50, the duration from 20 to 201.
    zone->end(false);
    // Cut does nothing without a selection.
    if (touches == QKeySequence(QKeySequence::Cut))
        zone->selectAll();
    const QString avant = zone->text();
    QTest::keySequence(zone, touches);
    // Guards against a shortcut that never reached the field, which would leave the test checking
    // an edit that did not happen.
    QVERIFY(zone->text() != avant);
    QVERIFY(o.Emprunt->text().isEmpty());
    QVERIFY(o.Cout->text().isEmpty());
}

void TestForm1::saisiesSansEffet_data() {
    QTest::addColumn<QString>("nom");
    QTest::newRow("dans Emprunt") << "Emprunt";
    QTest::newRow("dans Cout") << "Cout";
}

// Results do not depend on each other: typing in one must not empty the other. The field typed
// into is not compared, since its own text is expected to change.
void TestForm1::saisiesSansEffet() {
    QFETCH(QString, nom);

    Ouverte o;
    o.PremiereLigne();
    const QString emprunt = o.Emprunt->text(), cout = o.Cout->text();
    QWidget* zone = o.Trouver<QWidget>(nom.toLatin1().constData());
    o.Taper(zone, QStringLiteral("7"));
    if (nom != QLatin1String("Emprunt"))
        QCOMPARE(o.Emprunt->text(), emprunt);
    if (nom != QLatin1String("Cout"))
        QCOMPARE(o.Cout->text(), cout);
}

// Le champ de Multi est une entrée comme les autres : ce qu'on y tape vide les résultats.
void TestForm1::frappeDansMultiVideLesResultats() {
    Ouverte o;
    o.PremiereLigne();
    QCOMPARE(o.Emprunt->text(), QStringLiteral("151 525,313"));
    // No item is chosen here, unlike in choisirMois, so the results must be emptied by the edit of
    // the text alone.
    o.Taper(o.Multi->lineEdit(), QStringLiteral("7"));
    QVERIFY(o.Emprunt->text().isEmpty());
    QVERIFY(o.Cout->text().isEmpty());
}

// Un résultat n'est jamais montré à côté d'une unité qu'il n'a pas comptée : une unité tapée
// (casse et blancs autour mis à part) est choisie, tout autre texte refuse le calcul.
void TestForm1::uniteTapee_data() {
    // The expected results are those of 5, 1000 and 20, read as 20 months or as 20 years. The rows
    // ending in 0 go straight from typing to the click on Command1, so the unit must be recognised
    // without Enter or Tab to confirm it.
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("fin"); // la touche qui suit la frappe, 0 pour aucune
    QTest::addColumn<QString>("emprunt");
    QTest::addColumn<QString>("cout");

    const QString mois = QStringLiteral("19 151,108"), coutMois = QStringLiteral("848,892");
    const QString annees = QStringLiteral("151 525,313"), coutAnnees = QStringLiteral("88 474,687");
    const QString illisible = QStringLiteral("Unité illisible");
    // clang-format off
    QTest::newRow("« Mois » suivi d'Entrée") << "Mois" << int(Qt::Key_Return) << mois << coutMois;
    QTest::newRow("« Mois » suivi d'Entrée du pavé") << "Mois" << int(Qt::Key_Enter) << mois << coutMois;
    QTest::newRow("« Mois » suivi de Tab") << "Mois" << int(Qt::Key_Tab) << mois << coutMois;
    QTest::newRow("« Mois » sans rien") << "Mois" << 0 << mois << coutMois;
    QTest::newRow("« mois » en minuscules") << "mois" << 0 << mois << coutMois;
    QTest::newRow("« Mois » entre blancs") << " Mois " << 0 << mois << coutMois;
    QTest::newRow("« Année » retapée") << "Année" << 0 << annees << coutAnnees;
    QTest::newRow("champ vidé") << "" << 0 << illisible << "";
    // An editable QComboBox completes text inline by default, which would turn Moi into Mois and
    // calculate with a unit the user did not finish typing.
    QTest::newRow("« Moi »") << "Moi" << 0 << illisible << "";
    QTest::newRow("« Moisx » suivi de Tab") << "Moisx" << int(Qt::Key_Tab) << illisible << "";
    QTest::newRow("un nombre") << "20" << 0 << illisible << "";
    // clang-format on
}

void TestForm1::uniteTapee() {
    QFETCH(QString, texte);
    QFETCH(int, fin);
    QFETCH(QString, emprunt);
    QFETCH(QString, cout);

    Ouverte o;
    o.PremiereLigne();
    o.Multi->setFocus();
    // Selects the current unit so that the typing replaces it instead of being added to it.
    o.Multi->lineEdit()->selectAll();
    // There is no character to type for the empty row, so the selection is removed with Delete.
    if (texte.isEmpty())
        QTest::keyClick(o.Multi, Qt::Key_Delete);
    else
        Ouverte::Frapper(o.Multi, texte);
    if (fin)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(fin));
    // The field keeps the text exactly as typed, with its case and spaces: recognising a unit must
    // not rewrite what the user sees.
    QCOMPARE(o.Multi->currentText(), texte);
    // Taper n'ajoute rien à la liste.
    QCOMPARE(o.Multi->count(), 2);
    QTest::mouseClick(o.Command1, Qt::LeftButton);
    QCOMPARE(o.Emprunt->text(), emprunt);
    QCOMPARE(o.Cout->text(), cout);
}

// Choisir un élément change aussi le texte du champ : l'un et l'autre disent l'unité choisie.
void TestForm1::choixApresUniteIllisible_data() {
    QTest::addColumn<bool>("aLaSouris");
    QTest::newRow("à la souris") << true;
    QTest::newRow("flèche vers le bas") << false;
}

void TestForm1::choixApresUniteIllisible() {
    QFETCH(bool, aLaSouris);

    Ouverte o;
    o.Saisir(QStringLiteral("5"), QStringLiteral("1000"), QStringLiteral("20"));
    o.Multi->setFocus();
    o.Multi->lineEdit()->selectAll();
    Ouverte::Frapper(o.Multi, QStringLiteral("xyz"));
    QTest::mouseClick(o.Command1, Qt::LeftButton);
    QCOMPARE(o.Emprunt->text(), QStringLiteral("Unité illisible"));
    if (aLaSouris) {
        o.ChoisirALaSouris(1);
    } else {
        o.Multi->setFocus();
        QTest::keyClick(o.Multi, Qt::Key_Down);
    }
    // Choosing an item replaces the unreadable text, and the error message is emptied just as a
    // number would be.
    QCOMPARE(o.Multi->currentText(), QStringLiteral("Mois"));
    QVERIFY(o.Emprunt->text().isEmpty());
    QTest::mouseClick(o.Command1, Qt::LeftButton);
    QCOMPARE(o.Emprunt->text(), QStringLiteral("19 151,108"));
    QCOMPARE(o.Cout->text(), QStringLiteral("848,892"));
}

void TestForm1::effacerLeTaux() {
    Ouverte o;
    o.PremiereLigne();
    o.Pret->setFocus();
    o.Pret->end(false);
    QTest::keyClick(o.Pret, Qt::Key_Backspace);
    // A single Backspace is enough because the rate is the one character 5.
    QVERIFY(o.Pret->text().isEmpty());
    QTest::mouseClick(o.Command1, Qt::LeftButton);
    // Sans intérêt, la somme empruntée vaut les 240 mensualités.
    QCOMPARE(o.Emprunt->text(), QStringLiteral("240 000,000"));
    QCOMPARE(o.Cout->text(), QStringLiteral("0,000"));
}

// Space presses the button that has the focus, so this relies on Command1 having it at opening.
// Empty fields count as zeros, and the answer is 0,000 instead of an error.
void TestForm1::espaceAuDepart() {
    Ouverte o;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(o.Emprunt->text(), QStringLiteral("0,000"));
    QCOMPARE(o.Cout->text(), QStringLiteral("0,000"));
}

void TestForm1::entreeNePresseRien_data() {
    QTest::addColumn<QString>("nom");
    QTest::newRow("dans Pret") << "Pret";
    QTest::newRow("dans Montant") << "Montant";
    QTest::newRow("dans Duree") << "Duree";
    QTest::newRow("dans Multi") << "Multi";
}

// Saisir fills the fields without calculating, so a result appearing after Return would mean that
// the key had set off a button, as a dialog's default button would.
void TestForm1::entreeNePresseRien() {
    QFETCH(QString, nom);

    Ouverte o;
    o.Saisir(QStringLiteral("5"), QStringLiteral("1000"), QStringLiteral("20"));
    auto* zone = o.Trouver<QWidget>(nom.toLatin1().constData());
    zone->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(o.Emprunt->text().isEmpty());
    QVERIFY(o.Cout->text().isEmpty());
}

// Covers the labels of the window; among them, Label1 is the one that wraps over several lines.
void TestForm1::textesDansLeursBoites_data() {
    QTest::addColumn<QString>("nom");
    for (const char* nom : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label7"})
        QTest::newRow(nom) << nom;
}

// Les lignes d'une image qui portent autre chose que son fond.
QPair<int, int> LignesEncrees(const QImage& image, const QColor& fond) {
    // Both stay at -1 when the image is nothing but background, a case the caller has to rule out.
    // Otherwise the bounds are inclusive row numbers.
    int premiere = -1, derniere = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != fond) {
                if (premiere < 0)
                    premiere = y;
                derniere = y;
                // One differing pixel settles the row; the scan moves on to the next.
                break;
            }
    return {premiere, derniere};
}

// Dans la police que l'utilisateur obtient vraiment, la boîte montre ses lettres entières : la
// même étiquette dans une boîte trois fois plus haute peint les mêmes lignes.
void TestForm1::textesDansLeursBoites() {
    QFETCH(QString, nom);
    Ouverte o;
    auto* label = o.Trouver<QLabel>(nom.toLatin1().constData());
    QLabel haute(label->text());
    haute.setFont(label->font());
    // Font, palette, wrapping, alignment and width are copied so that both labels break their
    // lines alike and share the background colour used to detect ink. Height is left as the one
    // difference.
    haute.setPalette(label->palette());
    haute.setWordWrap(label->wordWrap());
    haute.setAlignment(label->alignment());
    haute.resize(label->width(), 3 * label->height());
    const QColor fond = label->palette().color(label->backgroundRole());

    const auto [haut, bas] = LignesEncrees(label->grab().toImage(), fond);
    const auto [hautEntier, basEntier] = LignesEncrees(haute.grab().toImage(), fond);
    // Without ink both differences would be 0, and two blank labels would pass as equal.
    QVERIFY(haut >= 0);
    // Compares the height of the inked band, not its position, because vertical alignment can
    // place the text elsewhere in the taller box. Letters clipped at the top or bottom make the
    // first band shorter.
    QCOMPARE(bas - haut, basEntier - hautEntier);
    // The advance is measured as if the text were on a single line, so it says nothing about a
    // label that wraps.
    QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width() ||
                 label->wordWrap(),
             qPrintable(label->text()));
}

// These rows bring out the long texts that Emprunt can receive, so a new or reworded message needs
// a row here to be measured.
void TestForm1::messagesDansLeResultat_data() {
    QTest::addColumn<QString>("taux");
    QTest::addColumn<QString>("mensualite");
    QTest::addColumn<QString>("duree");
    // clang-format off
    QTest::newRow("taux illisible") << "% 5" << "1000" << "20";
    QTest::newRow("mensualité illisible") << "5" << "mille" << "20";
    QTest::newRow("durée illisible") << "5" << "1000" << "vingt";
    QTest::newRow("taux impossible") << "-1200" << "1000" << "20";
    // 1e400 is beyond the largest double, about 1,8e308.
    QTest::newRow("résultat trop grand") << "5" << "1e400" << "20";
    // 240 payments of 999 999 999 come to nearly 240 billion, and the slightly negative rate
    // raises the loan a little above that: twelve digits before the comma.
    QTest::newRow("douze chiffres") << "-0,01" << "999 999 999" << "20";
    // clang-format on
}

void TestForm1::messagesDansLeResultat() {
    QFETCH(QString, taux);
    QFETCH(QString, mensualite);
    QFETCH(QString, duree);
    Ouverte o;
    o.Saisir(taux, mensualite, duree);
    QTest::mouseClick(o.Command1, Qt::LeftButton);
    const QString affiche = o.Emprunt->text();
    QVERIFY(!affiche.isEmpty());
    // La place du texte d'une zone : sa largeur moins le cadre et les marges du texte.
    const int place = o.Emprunt->width() - 2 * 4;
    // Emprunt is 2895 twips wide, that is 193 pixels, which leaves 185 for the text in the font
    // actually in use.
    QVERIFY2(o.Emprunt->fontMetrics().horizontalAdvance(affiche) <= place, qPrintable(affiche));
}

void TestForm1::resultatLuParSonDebut_data() {
    QTest::addColumn<QString>("taux");
    QTest::addColumn<QString>("mensualite");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("debut");
    // clang-format off
    QTest::newRow("montant trop long pour sa boîte") << "5" << "1e15" << "Emprunt" << "151 525 313";
    // The start ends in 686 although the cost for 1000 ends in 687: there the last digit was
    // rounded, while here more digits follow it.
    QTest::newRow("coût trop long pour sa boîte") << "5" << "1e15" << "Cout" << "88 474 686";
    QTest::newRow("montant qui tient dans sa boîte") << "5" << "1000" << "Emprunt" << "151 525,313";
    QTest::newRow("message") << "% 5" << "1000" << "Emprunt" << "Taux illisible";
    // clang-format on
}

// Le curseur au début : la zone montre le début de son texte, pas sa fin.
void TestForm1::resultatLuParSonDebut() {
    QFETCH(QString, taux);
    QFETCH(QString, mensualite);
    QFETCH(QString, nom);
    QFETCH(QString, debut);
    Ouverte o;
    o.Saisir(taux, mensualite, QStringLiteral("20"));
    QTest::mouseClick(o.Command1, Qt::LeftButton);
    auto* zone = o.Trouver<QLineEdit>(nom.toLatin1().constData());
    // Compares the beginning alone, which is the part a reader sees when the number is wider than
    // its box.
    QVERIFY2(zone->text().startsWith(debut), qPrintable(zone->text()));
    QCOMPARE(zone->cursorPosition(), 0);
    // Le premier caractère est peint contre la marge gauche.
    const QRect curseur = zone->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The cursor rectangle tells where position 0 is really painted; if the field were still
    // scrolled to its end, it would not lie near the left margin. For a box 193 pixels wide the
    // limit is 19 pixels.
    QVERIFY2(curseur.left() < zone->width() / 10, qPrintable(QString::number(curseur.left())));
}

// Creates the QApplication that widgets need before the tests run. As the class is declared in a
// .cpp file, its moc output has to be included after it.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
