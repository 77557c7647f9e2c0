// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paquet/icones/EcrireIco.h"
#include "paquet/icones/Icones.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// De petites images où une faute d'ordre des lignes, de remplissage, de palette ou de masque
// se voit tout de suite.
QImage Dessiner(int largeur, int hauteur, const QList<QRgb>& couleurs) {
    QImage image(largeur, hauteur, QImage::Format_ARGB32);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.setPixel(x, y, couleurs[(x * 7 + y * 3) % couleurs.size()]);
    return image;
}

const QRgb Transparent = qRgba(0, 0, 0, 0);

QImage IconeProgramme() {
    return QImage(QStringLiteral(VELQUIN_DESSIN));
}

// L'image de Qt telle que la voit l'écrivain d'icône, qui ne dépend pas de Qt.
Dessin VersDessin(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    Dessin d{argb.width(), argb.height(), {}};
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            d.Pixels.push_back(argb.pixel(x, y));
    return d;
}

QByteArray VersOctets(const std::vector<std::uint8_t>& octets) {
    return QByteArray(reinterpret_cast<const char*>(octets.data()), qsizetype(octets.size()));
}

// Chaque image d'une icône, relue par le lecteur d'icônes de Qt, pas par un miroir de
// l'écrivain.
QList<QImage> LireIco(const QByteArray& ico) {
    QBuffer tampon;
    tampon.setData(ico);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon, "ICO");
    QList<QImage> images;
    for (int i = 0; i < lecteur.imageCount(); ++i) {
        if (!lecteur.jumpToImage(i))
            return {};
        images << lecteur.read().convertToFormat(QImage::Format_ARGB32);
    }
    return images;
}

// Le dessin de la taille donnée, tel que le paquet le lit.
QImage DessinDeTaille(int taille) {
    return QImage(taille == 32 ? QStringLiteral(VELQUIN_DESSIN)
                               : QStringLiteral(VELQUIN_DESSINS "/velquin-%1.xpm").arg(taille));
}

// Deux pixels sont égaux s'ils se peignent pareil, comparés prémultipliés : deux transparents
// le sont quelle que soit leur couleur, et le lecteur d'icônes de Qt passe la demi-transparence
// par le prémultiplié, qui n'en garde pas le dernier bit.
QString PremiereDifference(const QImage& attendue, const QImage& obtenue) {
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
            if (qPremultiply(a) != qPremultiply(o))
                return QStringLiteral("pixel (%1, %2) : %3 au lieu de %4")
                    .arg(x)
                    .arg(y)
                    .arg(o, 8, 16, QLatin1Char('0'))
                    .arg(a, 8, 16, QLatin1Char('0'));
        }
    return {};
}

QImage PeindreSvg(const QString& svg) {
    QXmlStreamReader lecteur(svg);
    QImage image;
    while (lecteur.readNextStartElement()) {
        const auto attributs = lecteur.attributes();
        if (lecteur.name() == QLatin1String("svg")) {
            image = QImage(attributs.value("width").toInt(), attributs.value("height").toInt(),
                           QImage::Format_ARGB32);
            image.fill(Transparent);
            if (attributs.value("viewBox") !=
                QStringLiteral("0 0 %1 %2").arg(image.width()).arg(image.height()))
                return {};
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
        lecteur.skipCurrentElement();
    }
    return lecteur.hasError() ? QImage() : image;
}

} // namespace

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
    void icoDuProgramme();
    void png_data();
    void png();
    void xpmIllisible_data();
    void xpmIllisible();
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
    QVERIFY(!source.isNull());
    const QImage grande = Agrandir(source, taille).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(grande.size(), QSize(taille, taille));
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
    QTest::newRow("un diviseur plus petit quand le plus grand ne divise pas")
        << QList<int>{32, 16} << 48 << 16;
    QTest::newRow("réduction refusée") << QList<int>{32} << 24 << 0;
    QTest::newRow("agrandissement fractionnaire refusé") << QList<int>{16, 32} << 40 << 0;
    QTest::newRow("image non carrée ignorée") << QList<int>{-8, 32} << 16 << 0;
}

// Une image faite d'un autre dessin que celui de sa taille serait floue ou fausse.
void TestIcones::imageALaTaille() {
    QFETCH(QList<int>, dessins);
    QFETCH(int, taille);
    QFETCH(int, source);
    // Chaque dessin a ses couleurs à lui ; un négatif est une image de -n x 2n.
    QList<QImage> images;
    for (int cote : dessins)
        images << Dessiner(qAbs(cote), cote < 0 ? -2 * cote : cote,
                           {qRgb(cote & 0xFF, 40, 200), qRgb(90, cote & 0xFF, 10), Transparent});
    const QImage obtenue = ImageALaTaille(images, taille);
    if (source == 0) {
        QVERIFY2(obtenue.isNull(), "une image floue ou réduite au lieu d'aucune");
        return;
    }
    const QImage attendue = Agrandir(images[dessins.indexOf(source)], taille);
    const QString difference = PremiereDifference(attendue.convertToFormat(QImage::Format_ARGB32),
                                                  obtenue.convertToFormat(QImage::Format_ARGB32));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestIcones::svg_data() {
    QTest::addColumn<QImage>("image");
    QTest::newRow("icône du programme") << IconeProgramme();
    QTest::newRow("suites coupées par la transparence")
        << Dessiner(5, 3, {qRgb(255, 0, 0), qRgb(255, 0, 0), Transparent, qRgb(0, 0, 255)});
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
    QTest::addColumn<bool>("seize");
    QTest::newRow("icône du programme") << IconeProgramme() << true;
    QTest::newRow("noir opaque à côté du transparent")
        << Dessiner(8, 4, {qRgb(0, 0, 0), Transparent, qRgb(250, 250, 250)}) << true;
    QTest::newRow("largeur qui déborde d'un mot")
        << Dessiner(37, 5, {qRgb(200, 10, 10), qRgb(10, 200, 10), Transparent}) << true;
    QList<QRgb> seize;
    for (int i = 0; i < 15; ++i)
        seize << qRgb(16 * i + 8, 255 - 16 * i, i);
    seize << Transparent;
    QTest::newRow("quinze couleurs et la transparence") << Dessiner(16, 16, seize) << true;
    QTest::newRow("32 bits : plus de seize couleurs, demi-transparence")
        << Dessiner(33, 7,
                    {qRgb(1, 2, 3), qRgba(200, 100, 50, 128), Transparent, qRgb(9, 250, 9),
                     qRgb(0, 0, 0)})
        << false;
    QList<QRgb> nuances;
    for (int i = 0; i < 40; ++i)
        nuances << qRgba(6 * i, 255 - 6 * i, 3 * i, i == 0 ? 0 : 255);
    QTest::newRow("256 en PNG") << Dessiner(256, 256, nuances) << false;
}

void TestIcones::ico() {
    QFETCH(QImage, image);
    QFETCH(bool, seize);
    const QByteArray ico = VersOctets(EmballerEnIco({{VersDessin(image), seize}}));
    QVERIFY(!ico.isEmpty());
    const QList<QImage> relues = LireIco(ico);
    QCOMPARE(relues.size(), 1);
    QVERIFY2(!relues.first().isNull(), "icône illisible");
    // Un pixel transparent reste transparent, quelle que soit sa couleur ; la demi-transparence
    // n'existe qu'en 32 bits.
    const QString difference =
        PremiereDifference(image.convertToFormat(QImage::Format_ARGB32), relues.first());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestIcones::icoRefusee_data() {
    QTest::addColumn<QImage>("image");
    QTest::addColumn<bool>("seize");
    QList<QRgb> seize;
    for (int i = 0; i < 16; ++i)
        seize << qRgb(16 * i + 8, 255 - 16 * i, 1);
    QTest::newRow("seize couleurs sans noir") << Dessiner(16, 16, seize) << true;
    QTest::newRow("demi-transparence")
        << Dessiner(4, 4, {qRgb(9, 9, 9), qRgba(9, 9, 9, 128)}) << true;
    QTest::newRow("plus large que 256") << Dessiner(257, 1, {qRgb(0, 0, 0)}) << true;
    QTest::newRow("plus large que 256, en 32 bits") << Dessiner(257, 257, {qRgb(0, 0, 0)}) << false;
}

void TestIcones::icoRefusee() {
    QFETCH(QImage, image);
    QFETCH(bool, seize);
    QVERIFY(EmballerEnIco({{VersDessin(image), seize}}).empty());
}

// L'icône de velquin.exe telle que la construction l'a écrite : la 32 x 32 en 16 couleurs, puis
// chaque taille dessinée à la sienne, la 256 en PNG ; chacune pixel pour pixel son dessin.
void TestIcones::icoDuProgramme() {
    QFile fichier(QStringLiteral(VELQUIN_ICO));
    QVERIFY2(fichier.open(QIODevice::ReadOnly), VELQUIN_ICO);
    const QByteArray ico = fichier.readAll();
    const QList<int> tailles{VELQUIN_TAILLES_ICO};
    const QList<QImage> relues = LireIco(ico);
    QCOMPARE(relues.size(), 1 + tailles.size());
    for (int i = 0; i < relues.size(); ++i) {
        const int taille = i == 0 ? 32 : tailles[i - 1];
        const QString difference = PremiereDifference(
            DessinDeTaille(taille).convertToFormat(QImage::Format_ARGB32), relues[i]);
        QVERIFY2(
            difference.isEmpty(),
            qPrintable(QStringLiteral("image %1 (%2 px) : %3").arg(i).arg(taille).arg(difference)));
        // Les octets de l'entrée : bits par pixel, et PNG pour la 256.
        const auto entree = reinterpret_cast<const uchar*>(ico.constData()) + 6 + 16 * qsizetype(i);
        const int bits = entree[6] | entree[7] << 8;
        QCOMPARE(bits, i == 0 ? 4 : 32);
        const quint32 position =
            entree[12] | entree[13] << 8 | entree[14] << 16 | quint32(entree[15]) << 24;
        QCOMPARE(ico.mid(position, 4) == QByteArray("\x89PNG", 4), taille == 256);
        // Comprimée, la 256 pèse peu dans velquin.exe : ses pixels bruts font 256 Kio.
        if (taille == 256) {
            const quint32 octets =
                entree[8] | entree[9] << 8 | entree[10] << 16 | quint32(entree[11]) << 24;
            QVERIFY2(octets < 256 * 256 * 4 / 10, qPrintable(QString::number(octets)));
        }
    }
}

// Des pixels pseudo-aléatoires, les mêmes à chaque passage.
QList<QRgb> Bruit(int nombre, quint32 graine) {
    QList<QRgb> pixels;
    for (int i = 0; i < nombre; ++i) {
        graine = graine * 1664525u + 1013904223u;
        pixels << graine;
    }
    return pixels;
}

// Le PNG relu par le lecteur de Qt (zlib), sur ce qui exerce chaque chemin du compresseur :
// littéraux au-dessus et au-dessous de 144, répétitions de 258, distances lointaines.
void TestIcones::png_data() {
    QTest::addColumn<QImage>("image");
    QTest::newRow("un pixel") << Dessiner(1, 1, {qRgba(10, 200, 30, 77)});
    QTest::newRow("aplat : répétitions de 258 octets") << Dessiner(256, 256, {qRgb(200, 150, 100)});
    QTest::newRow("bruit : rien ne se répète") << Dessiner(61, 67, Bruit(61 * 67, 7));
    // Chaque ligne de bruit revient 29 lignes plus bas, soit à près de 30 000 octets.
    QImage lointain(256, 200, QImage::Format_ARGB32);
    const QList<QRgb> ligne = Bruit(256 * 29, 11);
    for (int y = 0; y < lointain.height(); ++y)
        for (int x = 0; x < lointain.width(); ++x)
            lointain.setPixel(x, y, ligne[(y % 29) * 256 + x]);
    QTest::newRow("motifs lointains") << lointain;
    QTest::newRow("courtes répétitions et demi-teintes") << Dessiner(
        37, 41, {qRgba(1, 2, 3, 4), qRgba(250, 251, 252, 253), Transparent, qRgb(144, 143, 145)});
}

void TestIcones::png() {
    QFETCH(QImage, image);
    const std::vector<std::uint8_t> png = EcrirePng(VersDessin(image));
    const QImage relue = QImage::fromData(VersOctets(png), "PNG");
    QVERIFY2(!relue.isNull(), "PNG illisible");
    QCOMPARE(relue.convertToFormat(QImage::Format_ARGB32), image);
}

// Un XPM mal formé est refusé, jamais lu de travers.
void TestIcones::xpmIllisible_data() {
    QTest::addColumn<QString>("texte");
    QTest::newRow("sans en-tête") << QString();
    QTest::newRow("couleur inconnue") << QStringLiteral("\"2 1 1 1\", \"a c #FF0000\", \"ab\"");
    QTest::newRow("ligne courte") << QStringLiteral("\"2 1 1 1\", \"a c #FF0000\", \"a\"");
    QTest::newRow("couleur nommée") << QStringLiteral("\"1 1 1 1\", \"a c red\", \"a\"");
    QTest::newRow("chiffres non hexadécimaux")
        << QStringLiteral("\"1 1 1 1\", \"a c #GG0000\", \"a\"");
    QTest::newRow("lignes manquantes") << QStringLiteral("\"1 2 1 1\", \"a c None\", \"a\"");
}

void TestIcones::xpmIllisible() {
    QFETCH(QString, texte);
    QVERIFY(!LireXpm(texte.toStdString()));
}

QTEST_GUILESS_MAIN(TestIcones)
#include "tst_icones.moc"
