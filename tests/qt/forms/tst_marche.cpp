// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ouverte.h"
#include "calc/Calculateur.h"
#include "calc/Unites.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

// Des milliers de modifications et de pressions au hasard ; après chacune, les résultats sont
// vides ou exactement ce que donne un Calculateur neuf pour les saisies à l'écran et l'unité que
// montre le champ de Multi, ou « Unité illisible » quand le champ ne montre aucune unité : un
// résultat n'est jamais montré à côté d'une unité qu'il n'a pas comptée. Taper dans le champ
// fait partie de la marche.
class TestMarche : public QObject {
    Q_OBJECT
private slots:
    // One window lives through the whole walk, so a step starts from whatever text, cursor,
    // selection and focus the earlier steps left. The first mismatch ends the test, because
    // QVERIFY2 returns from the slot.
    void marcheAuHasard();
};

namespace {

// A fixed seed gives the same draws on each run, so a failing step number can be replayed. Adding,
// removing or moving a draw inside the loop shifts all the draws after it and makes a different
// walk.
constexpr quint32 Graine = 20061021;
constexpr int NombreDEvenements = 4000;

// Both decimal separators, the minus sign, the space and the exponent letter let the walk pass
// through half-written numbers such as « 1e » or « - », beside plainly wrong ones such as « %a ».
const QString Caracteres = QStringLiteral("0123456789,.- e%a");
const QStringList Collages{
    QStringLiteral("5"),     QStringLiteral("1 000"), QStringLiteral("4,5"),  QStringLiteral("-2"),
    QStringLiteral("1e3"),   QStringLiteral("abc"),   QStringLiteral(" 12 "), QStringLiteral("0,5"),
    QStringLiteral("1e400"), QStringLiteral("-1200"), QStringLiteral("Mois"), QString()};
const QStringList DansMulti{QStringLiteral("Mois"), QStringLiteral("Année"), QStringLiteral("M"),
                            QStringLiteral("a"), QStringLiteral(" ")};

// Builds the expected results from what the window shows now. The Calculateur is new at each call,
// so it cannot share a stale value with the window: a missed update there shows up as a
// difference.
Resultats Attendus(const Ouverte& o) {
    const Unite* unite = UniteTapee(o.Multi->currentText().toStdString());
    // A null unit means the text of Multi matches none. The message is then expected in one result
    // and nothing in the other, whatever the three entries hold, and no Calculateur is needed.
    if (!unite)
        return {std::string(Message::UniteIllisible), {}};
    Calculateur c;
    c.ChangerTaux(o.Pret->text().toStdString());
    c.ChangerMensualite(o.Montant->text().toStdString());
    c.ChangerDuree(o.Duree->text().toStdString());
    // The calculator gets the name from the unit found, not the text as typed.
    c.ChoisirUnite(unite->Nom);
    return c.Calculer();
}

} // namespace

void TestMarche::marcheAuHasard() {
    Ouverte o;
    QRandomGenerator hasard(Graine);
    const QList<QLineEdit*> entrees{o.Pret, o.Montant, o.Duree};
    QStringList unites;
    // Nom is converted with its explicit length, so it need not end with a zero. The names keep
    // the order of Unites, and the list gives both the bound of the index drawn for a mouse choice
    // and the name written in the trace.
    for (const Unite& unite : Unites)
        unites << QString::fromUtf8(unite.Nom.data(), qsizetype(unite.Nom.size()));
    QStringList derniers;

    for (int pas = 0; pas < NombreDEvenements; ++pas) {
        // The entry is drawn at each step, even when the event goes to Multi or to the button and
        // leaves it unused.
        QLineEdit* entree = entrees[int(hasard.bounded(entrees.size()))];
        bool presse = false;
        QString evenement;
        // Twelve equal chances: 0 to 2 type a character, 3 to 10 have one event each, and 11 falls
        // to default, the button. Over 4000 steps that is about 1000 keystrokes and 333 presses.
        switch (hasard.bounded(12)) {
        case 0:
        case 1:
        case 2: {
            const QChar c = Caracteres[int(hasard.bounded(Caracteres.size()))];
            evenement = QStringLiteral("frappe « %1 » dans %2").arg(c).arg(entree->objectName());
            entree->setFocus();
            Ouverte::Frapper(entree, QString(c));
            break;
        }
        case 3:
            evenement = QStringLiteral("effacement dans ") + entree->objectName();
            entree->setFocus();
            QTest::keyClick(entree, hasard.bounded(2) ? Qt::Key_Backspace : Qt::Key_Delete);
            break;
        case 4:
            evenement = QStringLiteral("curseur dans ") + entree->objectName();
            entree->setFocus();
            QTest::keyClick(entree, hasard.bounded(2) ? Qt::Key_Home : Qt::Key_Left);
            break;
        case 5: {
            const QString& texte = Collages[int(hasard.bounded(Collages.size()))];
            evenement = QStringLiteral("collage « %1 » dans %2").arg(texte, entree->objectName());
            QApplication::clipboard()->setText(texte);
            entree->setFocus();
            // Half the pastes replace the whole text; the others go in at the cursor, so « 5 »
            // pasted at the end of « 12 » gives « 125 » if the field accepts it.
            if (hasard.bounded(2))
                entree->selectAll();
            QTest::keySequence(entree, QKeySequence::Paste);
            break;
        }
        case 6:
            evenement = QStringLiteral("coupe dans ") + entree->objectName();
            entree->setFocus();
            QTest::keySequence(entree, QKeySequence::SelectAll);
            QTest::keySequence(entree, QKeySequence::Cut);
            break;
        case 7: {
            const bool bas = hasard.bounded(2);
            evenement = bas ? QStringLiteral("flèche bas dans Multi")
                            : QStringLiteral("flèche haut dans Multi");
            o.Multi->setFocus();
            QTest::keyClick(o.Multi, bas ? Qt::Key_Down : Qt::Key_Up);
            break;
        }
        case 8: {
            // A mouse choice takes one draw in eight of this case, about 42 steps in 4000; the
            // other draws type into the field.
            if (hasard.bounded(8) == 0) {
                const int indice = int(hasard.bounded(int(unites.size())));
                evenement = QStringLiteral("choix à la souris de ") + unites[indice];
                o.ChoisirALaSouris(indice);
            } else {
                const QString& texte = DansMulti[int(hasard.bounded(DansMulti.size()))];
                evenement = QStringLiteral("frappe « %1 » dans Multi").arg(texte);
                o.Multi->setFocus();
                if (hasard.bounded(2))
                    o.Multi->lineEdit()->selectAll();
                Ouverte::Frapper(o.Multi, texte);
            }
            break;
        }
        case 9:
            evenement = QStringLiteral("Entrée dans Multi");
            o.Multi->setFocus();
            QTest::keyClick(o.Multi, hasard.bounded(2) ? Qt::Key_Return : Qt::Key_Backspace);
            break;
        case 10:
            evenement = QStringLiteral("tabulation");
            // The key goes to the widget that holds the focus after the earlier steps, not to the
            // entry drawn above.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            break;
        default:
            evenement = QStringLiteral("bouton");
            QTest::mouseClick(o.Command1, Qt::LeftButton);
            presse = true;
            break;
        }
        derniers << evenement;
        // Keeps the last eight events: the ninth pushes out the oldest, and the failure message
        // shows what led to the fault.
        if (derniers.size() > 8)
            derniers.removeFirst();

        // Computed after the event, so the entries and the unit are read as the user would now see
        // them.
        const Resultats attendus = Attendus(o);
        const QString emprunt = o.Emprunt->text(), cout = o.Cout->text();
        // Both results must be empty together. One emptied beside one still filled does not count
        // as empty and has to pass the exact comparison.
        const bool vides = emprunt.isEmpty() && cout.isEmpty();
        const bool justes = emprunt == QString::fromStdString(attendus.Emprunt) &&
                            cout == QString::fromStdString(attendus.Cout);
        // The texts go through a single arg call with several arguments, after the two numbers.
        // Chained calls would read a « %5 » typed by the walk into a field as a place marker and
        // garble the message.
        const QString constat =
            QStringLiteral("pas %1, graine %2 : Pret « %3 », Montant « %4 », Duree « %5 », "
                           "Multi « %6 » ; Emprunt « %7 », Cout « %8 » ; après : %9")
                .arg(pas)
                .arg(Graine)
                .arg(o.Pret->text(), o.Montant->text(), o.Duree->text(), o.Multi->currentText(),
                     emprunt, cout, derniers.join(QStringLiteral(", ")));
        // After a press, empty results pass only if the calculator also gives empty ones. After
        // another event, cleared results are accepted, but filled ones must still be right.
        QVERIFY2(presse ? justes : vides || justes, qPrintable(constat));
    }
}

// The class carries Q_OBJECT inside a .cpp, so its moc output has to be included below, after the
// declaration.
QTEST_MAIN(TestMarche)
#include "tst_marche.moc"
