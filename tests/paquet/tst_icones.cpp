// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paquet/icones/Icones.h"

#include <QTest>
#include <QXmlStreamReader>

namespace {

// De petites images où une faute d'ordre des lignes, de remplissage, de palette ou de masque
// se voit tout de suite.
QImage Dessiner(int largeur, int hauteur, const QList<QRgb>& couleurs) {
    // The modulo requires at least one colour. The step of 7 per column and 3 per row decides the
    // pattern: with four colours, row 0 of a five-pixel width takes indices 0, 3, 2, 1, 0 and row
    // 1 starts again at 3.
    QImage image(largeur, hauteur, QImage::Format_ARGB32);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.setPixel(x, y, couleurs[(x * 7 + y * 3) % couleurs.size()]);
    return image;
}

const QRgb Transparent = qRgba(0, 0, 0, 0);

// The drawing comes back in whatever format its file decodes to, so callers convert to ARGB32
// before comparing pixels. An image that cannot be loaded is null.
QImage IconeProgramme() {
    return QImage(QStringLiteral(VELQUIN_DESSIN));
}

// Deux pixels transparents sont égaux quelle que soit leur couleur.
QString PremiereDifference(const QImage& attendue, const QImage& obtenue) {
    // Sizes are settled first because the loop below uses the expected image's coordinates on both
    // images.
    if (attendue.size() != obtenue.size())
        return QStringLiteral("taille %1x%2 au lieu de %3x%4")
            .arg(obtenue.width())
            .arg(obtenue.height())
            .arg(attendue.width())
            .arg(attendue.height());
    for (int y = 0; y < attendue.height(); ++y)
        for (int x = 0; x < attendue.width(); ++x) {
            const QRgb a = attendue.pixel(x, y);
            const QRgb o = obtenue.pixel(x, y);
            // Both alphas must be zero to skip the pixel: transparent black 00000000 against
            // opaque black ff000000 is still a difference.
            if (qAlpha(a) == 0 && qAlpha(o) == 0)
                continue;
            if (a != o)
                return QStringLiteral("pixel (%1, %2) : %3 au lieu de %4")
                    .arg(x)
                    .arg(y)
                    .arg(o, 8, 16, QLatin1Char('0'))
                    .arg(a, 8, 16, QLatin1Char('0'));
        }
    // An empty string means the images match; the tests check it with isEmpty.
    return {};
}

// Minimal SVG reader that knows only the svg root and rect elements. A null image signals
// malformed XML or an unexpected viewBox. Whatever no rect covers stays transparent, so a missing
// shape shows up later as a pixel difference.
QImage PeindreSvg(const QString& svg) {
    QXmlStreamReader lecteur(svg);
    QImage image;
    while (lecteur.readNextStartElement()) {
        const auto attributs = lecteur.attributes();
        if (lecteur.name() == QLatin1String("svg")) {
            image = QImage(attributs.value("width").toInt(), attributs.value("height").toInt(),
                           QImage::Format_ARGB32);
            image.fill(Transparent);
            // One SVG unit must be exactly one pixel, since rect coordinates are used directly as
            // pixel indices. A 5 by 3 image needs "0 0 5 3".
            if (attributs.value("viewBox") !=
                QStringLiteral("0 0 %1 %2").arg(image.width()).arg(image.height()))
                return {};
            // Skipping the root element would swallow its children; continuing lets the next read
            // enter them.
            continue;
        }
        if (lecteur.name() == QLatin1String("rect")) {
            const int x = attributs.value("x").toInt();
            const int y = attributs.value("y").toInt();
            const QColor couleur(attributs.value("fill").toString());
            for (int i = 0; i < attributs.value("width").toInt(); ++i)
                for (int j = 0; j < attributs.value("height").toInt(); ++j)
                    image.setPixel(x + i, y + j, couleur.rgba());
        }
        // Moves past the end of this element. Otherwise the next readNextStartElement would meet
        // that end tag, return false and stop the loop after the first rect.
        lecteur.skipCurrentElement();
    }
    // A parse error also ends the loop, leaving a partly painted image that must not be compared.
    return lecteur.hasError() ? QImage() : image;
}

} // namespace

// Qt Test runs each private slot as a test, once per row supplied by the slot of the same name
// ending in _data.
class TestIcones : public QObject {
    Q_OBJECT
private slots:
    void agrandir_data();
    void agrandir();
    void imageALaTaille_data();
    void imageALaTaille();
    void svg_data();
    void svg();
    void ico_data();
    void ico();
    void icoRefusee_data();
    void icoRefusee();
};

void TestIcones::agrandir_data() {
    QTest::addColumn<int>("taille");
    QTest::newRow("même taille") << 32;
    QTest::newRow("double") << 64;
    QTest::newRow("octuple") << 256;
}

// Chaque pixel d'origine devient un bloc plein : aucun mélange, aucune couleur nouvelle.
void TestIcones::agrandir() {
    QFETCH(int, taille);
    const QImage source = IconeProgramme().convertToFormat(QImage::Format_ARGB32);
    // Must precede the division below: a null image has width 0.
    QVERIFY(!source.isNull());
    const QImage grande = Agrandir(source, taille).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(grande.size(), QSize(taille, taille));
    // Integer division, exact only if the source width divides the requested size. From 32 to 64
    // the factor is 2, and pixel (5, 3) must equal source pixel (2, 1).
    const int facteur = taille / source.width();
    for (int y = 0; y < taille; ++y)
        for (int x = 0; x < taille; ++x)
            if (grande.pixel(x, y) != source.pixel(x / facteur, y / facteur))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) adouci").arg(x).arg(y)));
}

void TestIcones::imageALaTaille_data() {
    QTest::addColumn<QList<int>>("dessins");
    QTest::addColumn<int>("taille");
    // La taille du dessin d'où doit venir l'image ; 0 : aucun ne convient.
    QTest::addColumn<int>("source");
    QTest::newRow("dessin à la taille, même avec un plus grand qui la divise")
        << QList<int>{32, 16, 64} << 32 << 32;
    QTest::newRow("le plus grand diviseur") << QList<int>{16, 32, 22} << 64 << 32;
    // 48 is 1.5 times 32 but 3 times 16, so the smaller drawing wins.
    QTest::newRow("un diviseur plus petit quand le plus grand ne divise pas")
        << QList<int>{32, 16} << 48 << 16;
    QTest::newRow("réduction refusée") << QList<int>{32} << 24 << 0;
    QTest::newRow("agrandissement fractionnaire refusé") << QList<int>{16, 32} << 40 << 0;
    // -8 builds an 8 by 16 image: its width divides 16 and its height equals it, so checking one
    // side alone would wrongly accept it.
    QTest::newRow("image non carrée ignorée") << QList<int>{-8, 32} << 16 << 0;
}

// Une image faite d'un autre dessin que celui de sa taille serait floue ou fausse.
void TestIcones::imageALaTaille() {
    QFETCH(QList<int>, dessins);
    QFETCH(int, taille);
    QFETCH(int, source);
    // Chaque dessin a ses couleurs à lui ; un négatif est une image de -n x 2n.
    QList<QImage> images;
    // The side is mixed into two of the colours, so enlarging the wrong drawing gives different
    // pixels even at the right size.
    for (int cote : dessins)
        images << Dessiner(qAbs(cote), cote < 0 ? -2 * cote : cote,
                           {qRgb(cote & 0xFF, 40, 200), qRgb(90, cote & 0xFF, 10), Transparent});
    const QImage obtenue = ImageALaTaille(images, taille);
    if (source == 0) {
        QVERIFY2(obtenue.isNull(), "une image floue ou réduite au lieu d'aucune");
        return;
    }
    // images holds one entry per element of dessins, in the same order, so the index carries over.
    // Agrandir serves as the reference here because agrandir() tests it separately.
    const QImage attendue = Agrandir(images[dessins.indexOf(source)], taille);
    const QString difference = PremiereDifference(attendue.convertToFormat(QImage::Format_ARGB32),
                                                  obtenue.convertToFormat(QImage::Format_ARGB32));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestIcones::svg_data() {
    QTest::addColumn<QImage>("image");
    QTest::newRow("icône du programme") << IconeProgramme();
    // Row 0 comes out red, blue, transparent, red, red: two entries share the same red, which
    // gives a run of two pixels after a gap.
    QTest::newRow("suites coupées par la transparence")
        << Dessiner(5, 3, {qRgb(255, 0, 0), qRgb(255, 0, 0), Transparent, qRgb(0, 0, 255)});
    // With three colours the index advances by one per column, so horizontal neighbours always
    // differ.
    QTest::newRow("une couleur par pixel")
        << Dessiner(7, 2, {qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(7, 8, 9)});
    QTest::newRow("toute transparente") << Dessiner(3, 3, {Transparent});
}

void TestIcones::svg() {
    QFETCH(QImage, image);
    const QImage peinte = PeindreSvg(DessinerEnSvg(image));
    QVERIFY2(!peinte.isNull(), "SVG illisible");
    const QString difference =
        PremiereDifference(image.convertToFormat(QImage::Format_ARGB32), peinte);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestIcones::ico_data() {
    QTest::addColumn<QImage>("image");
    QTest::newRow("icône du programme") << IconeProgramme();
    QTest::newRow("noir opaque à côté du transparent")
        << Dessiner(8, 4, {qRgb(0, 0, 0), Transparent, qRgb(250, 250, 250)});
    // The ICO mask has one bit per pixel and rows padded to 32 bits, so 37 pixels need two words
    // per row.
    QTest::newRow("largeur qui déborde d'un mot")
        << Dessiner(37, 5, {qRgb(200, 10, 10), qRgb(10, 200, 10), Transparent});
    QList<QRgb> seize;
    // Fifteen distinct opaque colours, from (8, 255, 0) to (232, 31, 14); the transparent entry
    // makes sixteen.
    for (int i = 0; i < 15; ++i)
        seize << qRgb(16 * i + 8, 255 - 16 * i, i);
    seize << Transparent;
    QTest::newRow("quinze couleurs et la transparence") << Dessiner(16, 16, seize);
}

// Relue par le lecteur d'icônes de Qt, pas par un miroir de l'écrivain.
void TestIcones::ico() {
    QFETCH(QImage, image);
    const QByteArray ico = EmballerEnIco(image);
    QVERIFY(!ico.isEmpty());
    // Naming the format keeps Qt from guessing it from the bytes; a failed decode gives a null
    // image, caught just below.
    const QImage relue = QImage::fromData(ico, "ICO").convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!relue.isNull(), "icône illisible");
    const QString difference =
        PremiereDifference(image.convertToFormat(QImage::Format_ARGB32), relue);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestIcones::icoRefusee_data() {
    QTest::addColumn<QImage>("image");
    QList<QRgb> seize;
    // Blue stays at 1, so none of the sixteen opaque colours is black.
    for (int i = 0; i < 16; ++i)
        seize << qRgb(16 * i + 8, 255 - 16 * i, 1);
    QTest::newRow("seize couleurs sans noir") << Dessiner(16, 16, seize);
    QTest::newRow("demi-transparence") << Dessiner(4, 4, {qRgb(9, 9, 9), qRgba(9, 9, 9, 128)});
    // A single colour leaves the width as the only reason to refuse: an ICO directory entry stores
    // it in one byte, where 0 means 256.
    QTest::newRow("plus large que 256") << Dessiner(257, 1, {qRgb(0, 0, 0)});
}

void TestIcones::icoRefusee() {
    QFETCH(QImage, image);
    // Refusal is reported as an empty array, the value ico() rejects for valid images.
    QVERIFY(EmballerEnIco(image).isEmpty());
}

// Runs without a GUI application, so no display is needed; QImage works without one.
QTEST_GUILESS_MAIN(TestIcones)
#include "tst_icones.moc"
