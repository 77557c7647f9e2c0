// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/LienCourriel.h"

#include <QRegularExpression>
#include <QTest>
#include <string>

using namespace Qt::StringLiterals;

class TestLienCourriel : public QObject {
    Q_OBJECT
private slots:
    void uneSeuleBoite_data();
    void uneSeuleBoite();
};

void TestLienCourriel::uneSeuleBoite_data() {
    QTest::addColumn<QByteArray>("adresse");
    QTest::addColumn<QString>("attendu");

    // clang-format off
    QTest::newRow("adresse ordinaire") << "contact@velquin.fr"_ba << u"mailto:contact@velquin.fr"_s;
    QTest::newRow("en-tête cc ajouté") << "a@b.fr?cc=espion@x.fr"_ba << u"mailto:a%40b.fr%3Fcc%3Despion@x.fr"_s;
    QTest::newRow("corps ajouté après le domaine") << "a@b.fr?body=Bonjour"_ba << u"mailto:a@b.fr%3Fbody%3DBonjour"_s;
    QTest::newRow("esperluette et copie cachée") << "a@b.fr&bcc=x"_ba << u"mailto:a@b.fr%26bcc%3Dx"_s;
    QTest::newRow("fragment") << "a@b.fr#haut"_ba << u"mailto:a@b.fr%23haut"_s;
    QTest::newRow("pour-cent déjà encodé") << "a%3Fb@c.fr"_ba << u"mailto:a%253Fb@c.fr"_s;
    QTest::newRow("blanc") << "a b@c.fr"_ba << u"mailto:a%20b@c.fr"_s;
    QTest::newRow("autre schéma") << "javascript:alert(1)//@x"_ba << u"mailto:javascript%3Aalert%281%29%2F%2F@x"_s;
    QTest::newRow("autorité") << "//ailleurs.example/@x"_ba << u"mailto:%2F%2Failleurs.example%2F@x"_s;
    QTest::newRow("deux destinataires") << "a@b.fr,c@d.fr"_ba << u"mailto:a%40b.fr%2Cc@d.fr"_s;
    QTest::newRow("nom et chevrons") << "Nom <a@b.fr>"_ba << u"mailto:Nom%20%3Ca@b.fr%3E"_s;
    QTest::newRow("saut de ligne et en-tête") << "a@b.fr\r\nBcc: x@y"_ba << u"mailto:a%40b.fr%0D%0ABcc%3A%20x@y"_s;
    QTest::newRow("caractère nul") << QByteArray("a\0b@c.fr", 8) << u"mailto:a%00b@c.fr"_s;
    QTest::newRow("lettres accentuées") << "élodie@exemple.fr"_ba << u"mailto:%C3%A9lodie@exemple.fr"_s;
    QTest::newRow("sans arobase") << "personne"_ba << u"mailto:personne"_s;
    QTest::newRow("vide") << QByteArray() << u"mailto:"_s;
    // clang-format on
}

// Le bureau reçoit le texte du lien : relu, il doit rester « mailto: » avec une seule boîte qui
// se décode en l'adresse, et rien d'autre.
void TestLienCourriel::uneSeuleBoite() {
    QFETCH(QByteArray, adresse);
    QFETCH(QString, attendu);

    const QUrl lien = LienCourriel(std::string_view(adresse.constData(), size_t(adresse.size())));
    const QString texte = lien.toString(QUrl::FullyEncoded);
    QCOMPARE(texte, attendu);

    const QUrl relu(texte, QUrl::StrictMode);
    QVERIFY2(relu.isValid(), qPrintable(relu.errorString()));
    QCOMPARE(relu.scheme(), u"mailto"_s);
    QVERIFY(!relu.hasQuery());
    QVERIFY(relu.query().isEmpty());
    QVERIFY(!relu.hasFragment());
    QVERIFY(relu.fragment().isEmpty());
    QVERIFY(relu.authority().isEmpty());
    QCOMPARE(relu.path(QUrl::FullyDecoded).toUtf8(), adresse);

    const QString boite = texte.mid(7);
    QVERIFY2(
        QRegularExpression(u"^[A-Za-z0-9._~%-]*@?[A-Za-z0-9._~%-]*$"_s).match(boite).hasMatch(),
        qPrintable(boite));
}

QTEST_APPLESS_MAIN(TestLienCourriel)
#include "tst_lien_courriel.moc"
