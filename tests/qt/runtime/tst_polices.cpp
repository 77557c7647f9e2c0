// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Les familles demandées pour les tables, et les fenêtres sous un fontconfig réduit à une seule
// famille (FONTCONFIG_FILE, POLICE_ATTENDUE) : les textes tiennent dans leurs boîtes.
#include "qt/forms/About.h"
#include "qt/forms/Form1.h"
#include "qt/runtime/Polices.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <memory>

// Checks the choice of a font family, then its effect on the real windows. The first test passes
// ChoisirFamille a list of present families through a predicate, so it needs none of them
// installed. The second shows each window and measures its labels with the font Qt really
// resolved; it runs only when POLICE_ATTENDUE names the family expected from the reduced
// fontconfig, and is skipped otherwise.
class TestPolices : public QObject {
    Q_OBJECT
private slots:
    void choisir_data();
    void choisir();
    void textesEntiers_data();
    void textesEntiers();
};

void TestPolices::choisir_data() {
    QTest::addColumn<QString>("famille");
    QTest::addColumn<QStringList>("presentes");
    QTest::addColumn<QString>("attendue");
    // The embedded family is the expected answer when no accepted replacement is present. Its size
    // is passed explicitly, so the conversion does not look for a final null.
    const QString velquin =
        QString::fromUtf8(PoliceEmportee.data(), qsizetype(PoliceEmportee.size()));
    // clang-format off
    QTest::newRow("Arial là")                      << "Arial"         << QStringList{"Arial", "Liberation Sans"} << "Arial";
    QTest::newRow("Arial absente, Liberation")     << "Arial"         << QStringList{"Liberation Sans", "DejaVu Sans"} << "Liberation Sans";
    QTest::newRow("Arial absente, Arimo")          << "Arial"         << QStringList{"Arimo", "DejaVu Sans"} << "Arimo";
    // A sans serif family being present is not enough: DejaVu, like Nimbus below, is passed over
    // for the embedded one.
    QTest::newRow("DejaVu seule")                  << "Arial"         << QStringList{"DejaVu Sans"}          << velquin;
    QTest::newRow("Nimbus seule")                  << "Arial"         << QStringList{"Nimbus Sans"}          << velquin;
    QTest::newRow("rien du tout")                  << "Arial"         << QStringList{}                       << velquin;
    // The order of preference depends on the family asked for: here Liberation Sans wins though
    // Arial is present too.
    QTest::newRow("MS Sans Serif, Liberation")     << "MS Sans Serif" << QStringList{"Liberation Sans", "Arial"} << "Liberation Sans";
    QTest::newRow("MS Sans Serif, Arial seule")    << "MS Sans Serif" << QStringList{"Arial"}                << "Arial";
    QTest::newRow("MS Sans Serif, DejaVu seule")   << "MS Sans Serif" << QStringList{"DejaVu Sans"}          << velquin;
    QTest::newRow("MS Sans Serif là")              << "MS Sans Serif" << QStringList{"MS Sans Serif"}        << "MS Sans Serif";
    // The one row where a family that is present under its exact name still loses to another.
    QTest::newRow("Microsoft Sans Serif d'abord")  << "MS Sans Serif" << QStringList{"MS Sans Serif", "Microsoft Sans Serif"} << "Microsoft Sans Serif";
    // A family with no known replacement comes back as asked, even absent, and not as the embedded
    // one.
    QTest::newRow("sans remplaçante")              << "Courier"       << QStringList{"DejaVu Sans"}          << "Courier";
    // clang-format on
}

void TestPolices::choisir() {
    QFETCH(QString, famille);
    QFETCH(QStringList, presentes);
    QFETCH(QString, attendue);
    // Kept in a variable because the result is a view that may point into this string; a temporary
    // would be gone before the comparison.
    const std::string nom = famille.toStdString();
    const std::string_view choisie = ChoisirFamille(nom, [&presentes](std::string_view f) {
        return presentes.contains(QString::fromUtf8(f.data(), qsizetype(f.size())));
    });
    QCOMPARE(QString::fromUtf8(choisie.data(), qsizetype(choisie.size())), attendue);
}

void TestPolices::textesEntiers_data() {
    QTest::addColumn<QString>("fenetre");
    QTest::newRow("Form1") << QStringLiteral("Form1");
    QTest::newRow("About") << QStringLiteral("About");
}

// Chaque étiquette montre son texte entier : sur une ligne, sa largeur tient dans la boîte ;
// replié, sa hauteur aussi. La face employée est celle qu'on attend de ce fontconfig.
void TestPolices::textesEntiers() {
    QFETCH(QString, fenetre);
    const QString attendue = qEnvironmentVariable("POLICE_ATTENDUE");
    // Without a known fontconfig the widths depend on the machine, so nothing could be concluded.
    if (attendue.isEmpty())
        QSKIP("sans POLICE_ATTENDUE : le fontconfig de la machine");
    // Owned here so that the window is destroyed even when a failed check returns early.
    std::unique_ptr<QWidget> w;
    if (fenetre == QStringLiteral("Form1"))
        w = std::make_unique<Form1>();
    else
        w = std::make_unique<About>();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const QList<QLabel*> etiquettes = w->findChildren<QLabel*>();
    QVERIFY(!etiquettes.isEmpty());
    // Counts the labels really measured, so that a window whose labels are all empty cannot pass
    // for a success at the end.
    int lues = 0;
    for (QLabel* etiquette : etiquettes) {
        if (etiquette->text().isEmpty())
            continue;
        ++lues;
        const QString nom = etiquette->objectName();
        // QFontInfo gives the family actually used, whereas the QFont only repeats the one
        // requested.
        const QString face = QFontInfo(etiquette->font()).family();
        QVERIFY2(face == attendue, qPrintable(nom + QStringLiteral(" : ") + face));
        const QFontMetrics mesures(etiquette->font());
        const QRect boite = etiquette->contentsRect();
        if (etiquette->wordWrap()) {
            // Autant de lignes que la boîte en montre : la dernière sans son interligne.
            const QRect pris = mesures.boundingRect(
                boite, int(etiquette->alignment()) | Qt::TextWordWrap, etiquette->text());
            // The wrapped height is turned back into a number of lines: 45 px with a spacing of 15
            // makes 3.
            const int lignes = qRound(double(pris.height()) / mesures.lineSpacing());
            // Line spacing includes the leading, which the last line does not need: with a leading
            // of 2, those 3 lines take 3 × 15 − 2 = 43 px.
            const int hauteur = lignes * mesures.lineSpacing() - mesures.leading();
            QVERIFY2(hauteur <= boite.height(),
                     qPrintable(QStringLiteral("%1 : %2 lignes, %3 px pour %4")
                                    .arg(nom)
                                    .arg(lignes)
                                    .arg(hauteur)
                                    .arg(boite.height())));
        } else {
            // Without wrapping only the width is at stake, since a text that is too wide would be
            // cut at the edge of the box.
            const int largeur = mesures.horizontalAdvance(etiquette->text());
            QVERIFY2(
                largeur <= boite.width(),
                qPrintable(
                    QStringLiteral("%1 : %2 px pour %3").arg(nom).arg(largeur).arg(boite.width())));
        }
    }
    QVERIFY(lues > 0);
}

// Widgets need an application object, which this macro creates before running the tests.
QTEST_MAIN(TestPolices)
#include "tst_polices.moc"
