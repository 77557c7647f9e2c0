// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Ce qu'une zone de Form1 fait d'un collage trop long, d'un collage sans texte, d'une frappe au
// bord de la limite.
#include "Ouverte.h"
#include "forms/Saisie.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>
#include <memory>

namespace {

// Three routes to a paste and one plain keystroke, so the same expectation can be checked
// whichever way the text arrives.
enum class Geste { CtrlV, MajInser, MenuColler, Frappe };

const QString Trop =
    QString::fromUtf8(MessageSaisieTropLongue.data(), qsizetype(MessageSaisieTropLongue.size()));

// With html true the clipboard holds HTML and no plain text, and texte is ignored.
void MettreDansPressePapiers(const QString& texte, bool html) {
    auto* donnees = new QMimeData;
    if (html)
        donnees->setHtml(QStringLiteral("<b>5</b>"));
    else
        donnees->setText(texte);
    // The clipboard takes ownership of the data, hence no delete here.
    QGuiApplication::clipboard()->setMimeData(donnees);
}

void Faire(QWidget* zone, Geste geste) {
    switch (geste) {
    case Geste::CtrlV:
        QTest::keyClick(zone, Qt::Key_V, Qt::ControlModifier);
        break;
    case Geste::MajInser:
        QTest::keyClick(zone, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Geste::MenuColler: {
        // The caller owns the menu that Qt creates, so unique_ptr frees it. The cast needs zone to
        // be a QLineEdit: this gesture cannot be used on the Multi list itself, whose rows keep to
        // the two shortcuts.
        std::unique_ptr<QMenu> menu(qobject_cast<QLineEdit*>(zone)->createStandardContextMenu());
        // The action is found by its label, in English or French. The « & » marking the mnemonic
        // is removed first, as « &Paste » would not match, and startsWith tolerates a shortcut
        // written after the label.
        for (QAction* action : menu->actions())
            if (action->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Paste")) ||
                action->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Coller")))
                action->trigger();
        break;
    }
    case Geste::Frappe:
        // A 7 differs from the « 1 » of the starting text and the « 2 » of the pasted one.
        QTest::keyClick(zone, Qt::Key_7);
        break;
    }
}

} // namespace

// Lets Geste serve as a column type in addColumn and QFETCH. The macro must stand outside any
// namespace, after the enum.
Q_DECLARE_METATYPE(Geste)

class TestSaisie : public QObject {
    Q_OBJECT
private slots:
    // QTest pairs the slots by name: modifier_data fills the table, then modifier runs once for
    // each row. Renaming one without the other breaks the link.
    void modifier_data();
    void modifier();
    void repos_data();
    void repos();
    void collageDansLaListe_data();
    void collageDansLaListe();
};

void TestSaisie::modifier_data() {
    QTest::addColumn<int>("avant");       // la longueur déjà dans Montant, faite de « 1 »
    QTest::addColumn<bool>("toutChoisi"); // Ctrl+A avant le geste
    QTest::addColumn<int>(
        "colle"); // la longueur au presse-papiers, faite de « 2 » ; -1 : du HTML seul
    QTest::addColumn<Geste>("geste");
    QTest::addColumn<int>("apres");  // la longueur attendue
    QTest::addColumn<bool>("bulle"); // MessageSaisieTropLongue montré
    // Converted to int because a value streamed into a row must have exactly the type of its
    // column.
    const int max = int(LongueurMaxSaisie);
    // clang-format off
    QTest::newRow("100 000 collés")                  << 0   << false << max     << Geste::CtrlV      << max     << false;
    // An oversized paste is refused whole, not cut to fit: the three characters stay alone.
    QTest::newRow("100 001 collés : refusés")        << 3   << false << max + 1 << Geste::CtrlV      << 3       << true;
    // Replacing everything does not help here, since the pasted text alone exceeds the limit; the
    // selected text must survive.
    QTest::newRow("100 001 sur tout : refusés")      << 3   << true  << max + 1 << Geste::CtrlV      << 3       << true;
    // 3 + (max - 2) = max + 1, one character over, though the pasted text alone would fit.
    QTest::newRow("au bord, un collé de trop")       << 3   << false << max - 2 << Geste::CtrlV      << 3       << true;
    // The selected characters leave the count: 0 + max is exactly the limit, so the paste passes.
    QTest::newRow("au bord, tout remplacé")          << 3   << true  << max     << Geste::CtrlV      << max     << false;
    QTest::newRow("Maj+Inser, 100 001 : refusés")    << 3   << false << max + 1 << Geste::MajInser   << 3       << true;
    QTest::newRow("menu, 100 001 : refusés")         << 3   << false << max + 1 << Geste::MenuColler << 3       << true;
    QTest::newRow("frappe à 100 000 : refusée")      << max << false << 0       << Geste::Frappe     << max     << true;
    // The last free place: (max - 1) + 1 = max is still accepted, without a message.
    QTest::newRow("frappe à 99 999")                 << max - 1 << false << 0   << Geste::Frappe     << max     << false;
    // A paste that brings no text must not erase the selection either, and shows no message about
    // length.
    QTest::newRow("HTML seul, Ctrl+V sur tout")      << 3   << true  << -1      << Geste::CtrlV      << 3       << false;
    QTest::newRow("HTML seul, Maj+Inser sur tout")   << 3   << true  << -1      << Geste::MajInser   << 3       << false;
    QTest::newRow("HTML seul, menu sur tout")        << 3   << true  << -1      << Geste::MenuColler << 3       << false;
    // clang-format on
}

// Fills Montant by a paste, makes the gesture, then checks the length, the text where it should be
// unchanged, and the tooltip.
void TestSaisie::modifier() {
    QFETCH(int, avant);
    QFETCH(bool, toutChoisi);
    QFETCH(int, colle);
    QFETCH(Geste, geste);
    QFETCH(int, apres);
    QFETCH(bool, bulle);

    Ouverte o;
    o.Montant->setFocus();
    MettreDansPressePapiers(QString(avant, QLatin1Char('1')), false);
    if (avant > 0)
        QTest::keyClick(o.Montant, Qt::Key_V, Qt::ControlModifier);
    // Checks the starting state, so a failed filling is not mistaken for a fault of the gesture.
    QCOMPARE(o.Montant->text().size(), avant);
    // The tooltip is shared by the whole application and may remain from the previous row. Hiding
    // can take a moment, hence the wait; otherwise an old message would count as a new one.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());

    // A negative colle asks for HTML; qMax keeps the length of the unused string from being
    // negative.
    MettreDansPressePapiers(QString(qMax(colle, 0), QLatin1Char('2')), colle < 0);
    if (toutChoisi)
        o.Montant->selectAll();
    const QString ancien = o.Montant->text();
    Faire(o.Montant, geste);

    QCOMPARE(o.Montant->text().size(), apres);
    // Length alone would miss three « 1 » replaced by three other characters.
    if (apres == avant && geste != Geste::Frappe)
        QCOMPARE(o.Montant->text(), ancien);
    // Visibility and text are tested together, so some other tooltip does not count as the
    // message.
    QCOMPARE(QToolTip::isVisible() && QToolTip::text() == Trop, bulle);
}

namespace {

// Compte les peintures d'un contrôle.
class Peintures : public QObject {
public:
    int Nombre = 0;
    // Returning false lets the event continue to the widget, which is counted without being
    // disturbed.
    bool eventFilter(QObject*, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint)
            ++Nombre;
        return false;
    }
};

} // namespace

// Au repos, curseur dans Montant : un court texte clignote (la zone se repeint), un long ne coûte
// rien, et le clignotement revient dans la zone suivante.
void TestSaisie::repos_data() {
    QTest::addColumn<int>("longueur");
    QTest::addColumn<bool>("repeinte");
    // clang-format off
    QTest::newRow("un nombre")        << 4                         << true;
    QTest::newRow("1 000 caractères") << 1000                      << true;
    // One character past the previous row, to pin the threshold where blinking stops.
    QTest::newRow("1 001 caractères") << 1001                      << false;
    QTest::newRow("à la limite")      << int(LongueurMaxSaisie)    << false;
    // clang-format on
}

void TestSaisie::repos() {
    QFETCH(int, longueur);
    QFETCH(bool, repeinte);
    Ouverte o;
    o.Montant->setFocus();
    MettreDansPressePapiers(QString(longueur, QLatin1Char('1')), false);
    QTest::keyClick(o.Montant, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(o.Montant->text().size(), longueur);
    // Lets the paints caused by the paste finish before counting starts.
    QTest::qWait(100);
    Peintures montant;
    o.Montant->installEventFilter(&montant);
    // With a cursor flash time of 1000 ms the cursor changes state every 500 ms, so 1300 ms covers
    // at least two changes.
    QTest::qWait(1300);
    QCOMPARE(montant.Nombre > 0, repeinte);

    Peintures duree;
    o.Duree->installEventFilter(&duree);
    o.Duree->setFocus();
    QTest::qWait(100);
    // Taking the focus repaints the field by itself. The count restarts here so that only later
    // paints, those of the blinking, can satisfy the check.
    duree.Nombre = 0;
    QTest::qWait(1300);
    QVERIFY2(duree.Nombre > 0, "le curseur de Duree ne clignote plus");
}

void TestSaisie::collageDansLaListe_data() {
    QTest::addColumn<int>("colle"); // la longueur au presse-papiers ; -1 : du HTML seul
    QTest::addColumn<bool>("toutChoisi");
    QTest::addColumn<Geste>("geste");
    QTest::addColumn<bool>("auChamp"); // la frappe arrive au champ lui-même, cliqué
    // A literal streamed into a row becomes a QString read as UTF-8, which matches this column and
    // keeps the accent of « Année ».
    QTest::addColumn<QString>("apres");
    // clang-format off
    QTest::newRow("HTML seul, Ctrl+V sur tout")    << -1 << true  << Geste::CtrlV    << false << "Année";
    QTest::newRow("HTML seul, Maj+Inser sur tout") << -1 << true  << Geste::MajInser << false << "Année";
    QTest::newRow("HTML seul, Ctrl+V au curseur")  << -1 << false << Geste::CtrlV    << false << "Année";
    QTest::newRow("HTML seul, au champ cliqué")    << -1 << true  << Geste::CtrlV    << true  << "Année";
    QTest::newRow("un texte collé sur tout")       << 2  << true  << Geste::CtrlV    << false << "22";
    QTest::newRow("un texte, au champ cliqué")     << 2  << true  << Geste::CtrlV    << true  << "22";
    // clang-format on
}

// Le champ de la liste des unités, atteint au clavier : un collage sans texte n'y change rien.
void TestSaisie::collageDansLaListe() {
    QFETCH(int, colle);
    QFETCH(bool, toutChoisi);
    QFETCH(Geste, geste);
    QFETCH(bool, auChamp);
    QFETCH(QString, apres);
    Ouverte o;
    o.Multi->setFocus();
    // The HTML rows expect « Année » to remain, so it has to be the text shown at the start.
    QCOMPARE(o.Multi->currentText(), QStringLiteral("Année"));
    MettreDansPressePapiers(QString(qMax(colle, 0), QLatin1Char('2')), colle < 0);
    // Without a selection, end(false) puts the cursor after the last letter and selects nothing.
    if (toutChoisi)
        o.Multi->lineEdit()->selectAll();
    else
        o.Multi->lineEdit()->end(false);
    // The key goes either to the list, which hands it on to its field, or straight to the field,
    // as after a click. The cast gives both branches of the choice a common pointer type.
    Faire(auChamp ? static_cast<QWidget*>(o.Multi->lineEdit()) : o.Multi, geste);
    QCOMPARE(o.Multi->currentText(), apres);
}

QTEST_MAIN(TestSaisie)
#include "tst_saisie.moc"
