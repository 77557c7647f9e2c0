// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Chaque texte des deux fenêtres se lit sur son fond, et le focus de chaque contrôle se voit sur
// ce qui l'entoure, sous un thème clair comme sous un sombre, d'après les couleurs vraiment
// peintes.
#include "Fenetres.h"
#include "Ouverte.h"
#include "forms/Apparence.h"
#include "forms/Contraste.h"
#include "forms/DispositionForm1.h"
#include "qt/runtime/Lisibilite.h"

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

// La couleur la plus fréquente.
QRgb Dominante(const QImage& image) {
    QHash<QRgb, int> comptes;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++comptes[image.pixel(x, y)];
    QRgb dominante = 0;
    int plus = 0;
    for (auto it = comptes.cbegin(); it != comptes.cend(); ++it)
        if (it.value() > plus)
            plus = it.value(), dominante = it.key();
    return dominante;
}

// Le fond est la couleur la plus fréquente ; le texte, le pixel qui s'en distingue le plus.
double ContrastePeint(const QImage& image) {
    const QColor fond(Dominante(image));
    double meilleur = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            meilleur = qMax(meilleur, Contraste(QColor(image.pixel(x, y)), fond));
    return meilleur;
}

// Un pixel change avec le focus quand l'écart se mesure : une teinte à peine posée ne montre rien.
bool Change(QRgb avec, QRgb sans) {
    return Contraste(QColor(avec), QColor(sans)) >= 1.1;
}

// Sur une traversée, du dehors vers le centre, les premiers pixels changés : l'un se distingue de
// ce qui les précède (la fenêtre), l'un de ce qui les suit (la face), comme un cadre à deux traits.
double Traversee(const QImage& avec, const QImage& sans, const QList<QPoint>& chemin) {
    qsizetype debut = 0;
    auto change = [&](qsizetype i) { return Change(avec.pixel(chemin[i]), sans.pixel(chemin[i])); };
    while (debut < chemin.size() && !change(debut))
        ++debut;
    if (debut == 0 || debut == chemin.size())
        return 1;
    qsizetype fin = debut;
    while (fin < chemin.size() && change(fin))
        ++fin;
    const QColor dehors(avec.pixel(chemin[debut - 1]));
    // Tout a changé jusqu'au centre : ce qui suit est la face d'avant le focus.
    const QColor dedans(fin < chemin.size() ? avec.pixel(chemin[fin]) : sans.pixel(chemin.last()));
    double surDehors = 1, surDedans = 1;
    for (qsizetype i = debut; i < fin; ++i) {
        const QColor trait(avec.pixel(chemin[i]));
        surDehors = qMax(surDehors, Contraste(trait, dehors));
        surDedans = qMax(surDedans, Contraste(trait, dedans));
    }
    return qMin(surDehors, surDedans);
}

// Le pire contraste du focus sur les lignes et les colonnes du milieu de ce qui change, chacune
// traversée depuis ses deux bouts ; 1 si rien ne change.
double ContrasteDuFocus(const QImage& avec, const QImage& sans) {
    QRect change;
    for (int y = 0; y < avec.height(); ++y)
        for (int x = 0; x < avec.width(); ++x)
            if (Change(avec.pixel(x, y), sans.pixel(x, y)))
                change |= QRect(x, y, 1, 1);
    if (change.isEmpty())
        return 1;
    const QPoint centre = change.center();
    double pire = 21;
    auto traverser = [&](QPoint depuis, QPoint pas, int longueur) {
        QList<QPoint> chemin;
        for (int i = 0; i < longueur; ++i)
            chemin.append(depuis + i * pas);
        pire = qMin(pire, Traversee(avec, sans, chemin));
    };
    for (int y = change.top() + change.height() / 4; y <= change.bottom() - change.height() / 4;
         ++y) {
        traverser({0, y}, {1, 0}, centre.x() + 1);
        traverser({avec.width() - 1, y}, {-1, 0}, avec.width() - centre.x());
    }
    for (int x = change.left() + change.width() / 4; x <= change.right() - change.width() / 4;
         ++x) {
        traverser({x, 0}, {0, 1}, centre.y() + 1);
        traverser({x, avec.height() - 1}, {0, -1}, avec.height() - centre.y());
    }
    return pire;
}

// Le contrôle et la fenêtre autour de lui, tels que peints.
QImage Autour(QWidget* controle) {
    constexpr int Marge = 4;
    return controle->window()
        ->grab(controle->geometry().adjusted(-Marge, -Marge, Marge, Marge))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Tab jusqu'à ce que le contrôle ait le focus, comme au clavier.
bool Tabuler(QWidget* controle) {
    for (int i = 0; i < 20 && !controle->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return controle->hasFocus();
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
    void focus_data();
    void focus();
    void faceDuBouton_data();
    void faceDuBouton();
    void faceEnfoncee();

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

void TestContraste::focus_data() {
    QTest::addColumn<bool>("dansAPropos");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("sombre");
    const QStringList principale{"Command1", "Pret",    "Montant", "Duree",
                                 "Multi",    "Emprunt", "Cout",    "Command2"};
    const QStringList apropos{"CommandOK", "Label5"};
    for (bool sombre : {false, true}) {
        const char* theme = sombre ? "sombre" : "clair";
        for (const QString& nom : principale)
            QTest::addRow("Form1 %s, %s", qPrintable(nom), theme) << false << nom << sombre;
        for (const QString& nom : apropos)
            QTest::addRow("About %s, %s", qPrintable(nom), theme) << true << nom << sombre;
    }
}

void TestContraste::focus() {
    QFETCH(bool, dansAPropos);
    QFETCH(QString, nom);
    QFETCH(bool, sombre);
    QApplication::setPalette(sombre ? Sombre() : clair_);

    Ouverte o;
    QWidget* fenetre = dansAPropos ? static_cast<QWidget*>(FenetreOuverte()) : &o.fenetre;
    QVERIFY(fenetre);
    fenetre->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenetre));
    QWidget* controle = fenetre->findChild<QWidget*>(nom);
    QVERIFY(controle);
    QVERIFY(Tabuler(controle));
    const QImage avec = Autour(controle);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!controle->hasFocus());
    const QImage sans = Autour(controle);

    const double mesure = ContrasteDuFocus(avec, sans);
    QVERIFY2(mesure >= 3, qPrintable(QStringLiteral("%1 pour 3 requis").arg(mesure)));
}

void TestContraste::faceDuBouton_data() {
    QTest::addColumn<bool>("sombre");
    QTest::addColumn<bool>("auClavier");
    for (bool sombre : {false, true})
        for (bool auClavier : {false, true})
            QTest::addRow("%s, %s", sombre ? "sombre" : "clair",
                          auClavier ? "focus au clavier" : "sans focus")
                << sombre << auClavier;
}

// La face du bouton de calcul reste du jaune de sa table, avec ou sans focus, quel que soit le
// thème.
void TestContraste::faceDuBouton() {
    QFETCH(bool, sombre);
    QFETCH(bool, auClavier);
    QApplication::setPalette(sombre ? Sombre() : clair_);

    Ouverte o;
    if (auClavier)
        QVERIFY(Tabuler(o.Pret) && Tabuler(o.Command1));
    else
        o.Pret->setFocus();
    QCOMPARE(o.Command1->hasFocus(), auClavier);
    // Sans le cadre : la face seule, et son texte.
    const QImage image = o.Command1->grab(o.Command1->rect().adjusted(4, 4, -4, -4))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(QColor(Dominante(image)).name(), QStringLiteral("#ffffc0"));
}

// Enfoncé, le bouton de calcul prend la face que la règle commune donne, comme sous Windows.
void TestContraste::faceEnfoncee() {
    QApplication::setPalette(clair_);
    Ouverte o;
    QTest::mousePress(o.Command1, Qt::LeftButton);
    QVERIFY(o.Command1->isDown());
    const QImage image = o.Command1->grab(o.Command1->rect().adjusted(4, 4, -4, -4))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    QTest::mouseRelease(o.Command1, Qt::LeftButton);
    const Rvb attendue = Apparence::Enfoncee(EnRvb(DispositionForm1::JauneClair));
    QCOMPARE(QColor(Dominante(image)).name(),
             QColor(attendue.Rouge, attendue.Vert, attendue.Bleu).name());
}

QTEST_MAIN(TestContraste)
#include "tst_contraste.moc"
