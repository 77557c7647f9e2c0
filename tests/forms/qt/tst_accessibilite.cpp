// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Ce qu'un lecteur d'écran lit des deux fenêtres, par les interfaces que Qt lui donne.
#include "FausseMessagerie.h"
#include "Fenetres.h"
#include "Ouverte.h"
#include "forms/LienCourriel.h"

#include <QAccessible>
#include <QTest>

class TestAccessibilite : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { FermerLesAbout(); }
    void annonces_data();
    void annonces();
    void actionDuLien();
};

void TestAccessibilite::annonces_data() {
    QTest::addColumn<bool>("dansAPropos");
    QTest::addColumn<QString>("objet"); // vide : la fenêtre elle-même
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("valeur"); // nulle : non vérifiée
    QTest::addColumn<bool>("pressable");
    const QString adresse = Adresse();
    // clang-format off
    QTest::newRow("fenêtre principale") << false << "" << int(QAccessible::Window) << "Velquin" << QString() << false;
    QTest::newRow("fenêtre A Propos") << true << "" << int(QAccessible::Window) << "A Propos de Velquin" << QString() << false;
    QTest::newRow("adresse") << true << "Label5" << int(QAccessible::Link) << adresse << QString() << true;
    QTest::newRow("image") << true << "Picture1" << int(QAccessible::Graphic) << "Billet de cent, recto et verso" << QString() << false;
    QTest::newRow("OK") << true << "CommandOK" << int(QAccessible::Button) << "OK" << QString() << true;
    QTest::newRow("unité de la durée") << false << "Multi" << int(QAccessible::ComboBox) << "Unité de la durée" << "Année" << false;
    QTest::newRow("taux") << false << "Pret" << int(QAccessible::EditableText) << "Taux du marché en % l'an" << "5" << false;
    QTest::newRow("somme empruntée") << false << "Emprunt" << int(QAccessible::EditableText) << "Je peux emprunter la somme de" << "151 525,313" << false;
    QTest::newRow("coût des intérêts") << false << "Cout" << int(QAccessible::EditableText) << "Coût total des intérêts" << "88 474,687" << false;
    QTest::newRow("bouton de calcul") << false << "Command1" << int(QAccessible::Button) << "Velquin puis-je emprunter ?" << QString() << true;
    // clang-format on
}

void TestAccessibilite::annonces() {
    QFETCH(bool, dansAPropos);
    QFETCH(QString, objet);
    QFETCH(int, role);
    QFETCH(QString, nom);
    QFETCH(QString, valeur);
    QFETCH(bool, pressable);

    Ouverte o;
    o.PremiereLigne();
    QWidget* fenetre = dansAPropos ? static_cast<QWidget*>(FenetreOuverte()) : &o.fenetre;
    QVERIFY(fenetre);
    QWidget* cible = objet.isEmpty() ? fenetre : fenetre->findChild<QWidget*>(objet);
    QVERIFY(cible);

    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(cible);
    QVERIFY(interface);
    QCOMPARE(int(interface->role()), role);
    QCOMPARE(interface->text(QAccessible::Name), nom);
    if (!valeur.isNull())
        QCOMPARE(interface->text(QAccessible::Value), valeur);
    QAccessibleActionInterface* actions = interface->actionInterface();
    QCOMPARE(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
             pressable);
}

// L'action du lien est celle du clic : le bureau reçoit le même lien, sûr.
void TestAccessibilite::actionDuLien() {
    FausseMessagerie bureau;
    About* about = FenetreOuverte();
    QVERIFY(about);
    QAccessibleInterface* lien =
        QAccessible::queryAccessibleInterface(about->findChild<QWidget*>(QStringLiteral("Label5")));
    QVERIFY(lien && lien->actionInterface());
    lien->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(FausseMessagerie::Recus.size(), 1);
    QCOMPARE(FausseMessagerie::Recus.first().toString(QUrl::FullyEncoded),
             Texte(LienCourriel(AdresseContact)));
    QVERIFY(about->isVisible());
}

QTEST_MAIN(TestAccessibilite)
#include "tst_accessibilite.moc"
