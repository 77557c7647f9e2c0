// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Chaque texte des deux fenêtres se lit sur son fond, sous un thème clair comme sous un sombre,
// d'après les couleurs vraiment peintes.
#include "Fenetres.h"
#include "Ouverte.h"
#include "forms/Contraste.h"
#include "runtime/qt/Lisibilite.h"

#include <QHash>
#include <QTest>

namespace {

QPalette Sombre() {
    QPalette p(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    return p;
}

// Le fond est la couleur la plus fréquente ; le texte, le pixel qui s'en distingue le plus.
double ContrastePeint(const QImage& image) {
    QHash<QRgb, int> comptes;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++comptes[image.pixel(x, y)];
    QRgb fond = 0;
    int plus = 0;
    for (auto it = comptes.cbegin(); it != comptes.cend(); ++it)
        if (it.value() > plus)
            plus = it.value(), fond = it.key();
    double meilleur = 1;
    for (auto it = comptes.cbegin(); it != comptes.cend(); ++it)
        meilleur = qMax(meilleur, Contraste(QColor(it.key()), QColor(fond)));
    return meilleur;
}

} // namespace

class TestContraste : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { clair_ = QApplication::palette(); }
    void cleanup() {
        FermerLesAbout();
        QApplication::setPalette(clair_);
    }
    void lisible_data();
    void lisible();

private:
    QPalette clair_;
};

void TestContraste::lisible_data() {
    QTest::addColumn<bool>("dansAPropos");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("sombre");
    const QStringList principale{"Label1",  "Label2", "Pret",  "Label3",   "Montant",
                                 "Label4",  "Duree",  "Multi", "Command1", "Label5",
                                 "Emprunt", "Label7", "Cout",  "Command2"};
    const QStringList apropos{"Label1", "Label2", "Label3",   "Label4",
                              "Label5", "Label6", "CommandOK"};
    for (bool sombre : {false, true}) {
        const char* theme = sombre ? "sombre" : "clair";
        for (const QString& nom : principale)
            QTest::addRow("Form1 %s, %s", qPrintable(nom), theme) << false << nom << sombre;
        for (const QString& nom : apropos)
            QTest::addRow("About %s, %s", qPrintable(nom), theme) << true << nom << sombre;
    }
}

void TestContraste::lisible() {
    QFETCH(bool, dansAPropos);
    QFETCH(QString, nom);
    QFETCH(bool, sombre);
    QApplication::setPalette(sombre ? Sombre() : clair_);

    Ouverte o;
    o.PremiereLigne();
    QWidget* fenetre = dansAPropos ? static_cast<QWidget*>(FenetreOuverte()) : &o.fenetre;
    QVERIFY(fenetre);
    QWidget* controle = fenetre->findChild<QWidget*>(nom);
    QVERIFY(controle);
    QImage image;
    if (auto* liste = qobject_cast<QComboBox*>(controle)) {
        image = liste->lineEdit()->grab().toImage();
    } else {
        // Sans le cadre des boutons et des zones : seulement la face et le texte.
        const int marge = qobject_cast<QLabel*>(controle) ? 0 : 4;
        image = controle->grab(controle->rect().adjusted(marge, marge, -marge, -marge)).toImage();
    }
    const double requis = ContrasteRequis(controle->font().pointSize());
    const double mesure = ContrastePeint(image);
    QVERIFY2(mesure >= requis,
             qPrintable(QStringLiteral("%1 pour %2 requis").arg(mesure).arg(requis)));
}

QTEST_MAIN(TestContraste)
#include "tst_contraste.moc"
