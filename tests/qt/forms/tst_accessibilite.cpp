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
    void etiquettesEtZones_data();
    void etiquettesEtZones();
    void rienNeCommandeLaFenetre_data();
    void rienNeCommandeLaFenetre();
    void resultatsAnnonces_data();
    void resultatsAnnonces();
    void listeFermeeSansFocus_data();
    void listeFermeeSansFocus();
    void basculerUnElement_data();
    void basculerUnElement();
    void champDeLaListeNomme();
};

namespace {

QList<QObject*> Cibles(QAccessibleInterface* interface, QAccessible::Relation quoi) {
    QList<QObject*> cibles;
    for (const auto& [cible, relation] : interface->relations(quoi))
        cibles.append(cible->object());
    return cibles;
}

} // namespace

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

void TestAccessibilite::etiquettesEtZones_data() {
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("etiquette");
    QTest::newRow("taux") << "Pret"
                          << "Label2";
    QTest::newRow("mensualité") << "Montant"
                                << "Label3";
    QTest::newRow("durée") << "Duree"
                           << "Label4";
    QTest::newRow("somme empruntée") << "Emprunt"
                                     << "Label5";
    QTest::newRow("coût des intérêts") << "Cout"
                                       << "Label7";
}

// « labelled-by » et « label-for » : le lecteur d'écran relie l'étiquette et sa zone.
void TestAccessibilite::etiquettesEtZones() {
    QFETCH(QString, zone);
    QFETCH(QString, etiquette);
    Ouverte o;
    QWidget* z = o.Trouver<QWidget>(zone.toLatin1().constData());
    QWidget* e = o.Trouver<QWidget>(etiquette.toLatin1().constData());
    QCOMPARE(Cibles(QAccessible::queryAccessibleInterface(z), QAccessible::Label),
             QList<QObject*>{e});
    QCOMPARE(Cibles(QAccessible::queryAccessibleInterface(e), QAccessible::Labelled),
             QList<QObject*>{z});
}

void TestAccessibilite::rienNeCommandeLaFenetre_data() {
    QTest::addColumn<bool>("dansAPropos");
    QTest::addColumn<QString>("nom");
    for (const char* nom :
         {"Pret", "Montant", "Duree", "Multi", "Command1", "Emprunt", "Cout", "Command2"})
        QTest::addRow("Form1 %s", nom) << false << nom;
    for (const char* nom : {"CommandOK", "Label5"})
        QTest::addRow("About %s", nom) << true << nom;
}

// Une zone ou un bouton ne « commande » pas la fenêtre qui reçoit ses signaux.
void TestAccessibilite::rienNeCommandeLaFenetre() {
    QFETCH(bool, dansAPropos);
    QFETCH(QString, nom);
    Ouverte o;
    QWidget* fenetre = dansAPropos ? static_cast<QWidget*>(FenetreOuverte()) : &o.fenetre;
    QVERIFY(fenetre);
    QWidget* controle = fenetre->findChild<QWidget*>(nom);
    QVERIFY(controle);
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(controle);
    QVERIFY(interface);
    for (QObject* cible : Cibles(interface, QAccessible::AllRelations)) {
        auto* w = qobject_cast<QWidget*>(cible);
        QVERIFY2(!w || !w->isWindow(), qPrintable(cible->objectName()));
    }
    QVERIFY(Cibles(interface, QAccessible::Controlled).isEmpty());
}

void TestAccessibilite::resultatsAnnonces_data() {
    QTest::addColumn<QString>("taux");
    QTest::addColumn<QString>("annonce");
    const QString resultats = QStringLiteral(
        "Je peux emprunter la somme de : 151 525,313 ; Coût total des intérêts : 88 474,687");
    QTest::newRow("premier exemple") << "5" << resultats;
    QTest::newRow("un message") << "cinq"
                                << "Taux illisible";
}

// Le bouton qui a le focus dit les résultats qu'il vient d'afficher ; une saisie les efface de sa
// description comme des zones. L'événement qui le fait savoir au lecteur d'écran ne part que sur
// un vrai bus d'accessibilité : lire_atspi.py l'écoute.
void TestAccessibilite::resultatsAnnonces() {
    QFETCH(QString, taux);
    QFETCH(QString, annonce);
    Ouverte o;
    o.Saisir(taux, QStringLiteral("1000"), QStringLiteral("20"));
    o.Command1->setFocus();
    QAccessibleInterface* bouton = QAccessible::queryAccessibleInterface(o.Command1);
    QVERIFY(bouton->text(QAccessible::Description).isEmpty());
    QTest::keyClick(o.Command1, Qt::Key_Space);
    QVERIFY(bouton->state().focused);
    QCOMPARE(bouton->text(QAccessible::Description), annonce);
    o.Taper(o.Duree, QStringLiteral("0"));
    QVERIFY(bouton->text(QAccessible::Description).isEmpty());
}

void TestAccessibilite::listeFermeeSansFocus_data() {
    QTest::addColumn<int>("indice"); // l'élément cliqué, ou -1 : la liste fermée par Échap
    QTest::newRow("Mois choisi à la souris") << 1;
    QTest::newRow("Année choisie à la souris") << 0;
    QTest::newRow("fermée par Échap") << -1;
}

// Les éléments d'une liste refermée ne sont plus montrés : aucun n'a le focus.
void TestAccessibilite::listeFermeeSansFocus() {
    QFETCH(int, indice);
    Ouverte o;
    if (indice >= 0) {
        o.ChoisirALaSouris(indice);
    } else {
        o.Multi->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(o.Multi->view()->window()));
        QTest::keyClick(o.Multi->view(), Qt::Key_Escape);
    }
    QTRY_VERIFY(!o.Multi->view()->isVisible());
    // Le choix fait à la souris reste fait.
    QCOMPARE(o.Multi->currentIndex(), qMax(indice, 0));
    QAccessibleInterface* vue = QAccessible::queryAccessibleInterface(o.Multi->view());
    QVERIFY(vue);
    QCOMPARE(vue->childCount(), 2);
    for (int i = 0; i < vue->childCount(); ++i)
        QTRY_VERIFY2(!vue->child(i)->state().focused,
                     qPrintable(vue->child(i)->text(QAccessible::Name)));
}

void TestAccessibilite::basculerUnElement_data() {
    QTest::addColumn<int>("avant");       // l'élément choisi d'abord à la souris, ou -1
    QTest::addColumn<QString>("tape");    // le texte tapé ensuite dans le champ de la liste
    QTest::addColumn<bool>("ouverte");    // la liste ouverte au moment de l'action
    QTest::addColumn<int>("indice");      // l'élément basculé
    QTest::addColumn<QString>("emprunt"); // 5 %, 1000, 20 : ce que donne l'unité choisie
    const QString annees = QStringLiteral("151 525,313");
    const QString mois = QStringLiteral("19 151,108");
    // clang-format off
    QTest::newRow("Mois, liste fermée")                 << -1 << ""    << false << 1 << mois;
    QTest::newRow("Mois, liste ouverte")                << -1 << ""    << true  << 1 << mois;
    QTest::newRow("Année après Mois")                   << 1  << ""    << false << 0 << annees;
    QTest::newRow("Année sur un champ illisible")       << -1 << "xyz" << false << 0 << annees;
    QTest::newRow("Année, ouverte sur Mois, illisible") << 1  << "xyz" << true  << 0 << annees;
    QTest::newRow("Mois, déjà choisi puis effacé")      << 1  << "Mo"  << false << 1 << mois;
    // clang-format on
}

// L'action « Toggle » qu'AT-SPI offre sur un élément de la liste choisit, comme un clic : le
// champ dit l'unité, le calcul la prend, la liste se referme.
void TestAccessibilite::basculerUnElement() {
    QFETCH(int, avant);
    QFETCH(QString, tape);
    QFETCH(bool, ouverte);
    QFETCH(int, indice);
    QFETCH(QString, emprunt);
    Ouverte o;
    o.Saisir(QStringLiteral("5"), QStringLiteral("1000"), QStringLiteral("20"));
    if (avant >= 0) {
        o.ChoisirALaSouris(avant);
        QTRY_VERIFY(!o.Multi->view()->isVisible());
        QCOMPARE(o.Multi->currentIndex(), avant);
        // Un lecteur d'écran agit plus tard que le clic.
        QCoreApplication::processEvents();
    }
    if (!tape.isEmpty()) {
        o.Multi->lineEdit()->selectAll();
        o.Taper(o.Multi->lineEdit(), tape);
        QCOMPARE(o.Multi->currentText(), tape);
    }
    if (ouverte) {
        o.Multi->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(o.Multi->view()->window()));
    }
    QAccessibleInterface* vue = QAccessible::queryAccessibleInterface(o.Multi->view());
    QVERIFY(vue);
    QAccessibleInterface* element = vue->child(indice);
    QVERIFY(element && element->actionInterface());
    QCOMPARE(element->text(QAccessible::Name), o.Multi->itemText(indice));
    QVERIFY(element->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::toggleAction()));
    element->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());

    QTRY_COMPARE(o.Multi->currentText(), o.Multi->itemText(indice));
    QCOMPARE(o.Multi->currentIndex(), indice);
    QTRY_VERIFY(!o.Multi->view()->isVisible());
    QTest::mouseClick(o.Command1, Qt::LeftButton);
    QCOMPARE(o.Emprunt->text(), emprunt);
}

// Le champ intérieur de la liste porte le nom de la liste : un lecteur d'écran y arrive aussi.
void TestAccessibilite::champDeLaListeNomme() {
    Ouverte o;
    QAccessibleInterface* champ = QAccessible::queryAccessibleInterface(o.Multi->lineEdit());
    QVERIFY(champ);
    QCOMPARE(champ->text(QAccessible::Name),
             QAccessible::queryAccessibleInterface(o.Multi)->text(QAccessible::Name));
    QCOMPARE(champ->text(QAccessible::Name), QStringLiteral("Unité de la durée"));
}

QTEST_MAIN(TestAccessibilite)
#include "tst_accessibilite.moc"
