// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paquet/icones/Icones.h"

#include <QColor>
#include <QDataStream>
#include <QIODevice>
#include <QList>
#include <QTextStream>

QImage Agrandir(const QImage& image, int taille) {
    return image.scaled(taille, taille, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage ImageALaTaille(const QList<QImage>& dessins, int taille) {
    const QImage* choisi = nullptr;
    for (const QImage& dessin : dessins) {
        if (dessin.width() != dessin.height() || dessin.width() < 1)
            continue;
        if (dessin.width() == taille)
            return dessin;
        if (taille % dessin.width() == 0 && (!choisi || dessin.width() > choisi->width()))
            choisi = &dessin;
    }
    return choisi ? Agrandir(*choisi, taille) : QImage();
}

QString DessinerEnSvg(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QString svg;
    QTextStream sortie(&svg);
    sortie << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << argb.width() << "\" height=\""
           << argb.height() << "\" viewBox=\"0 0 " << argb.width() << ' ' << argb.height()
           << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < argb.height(); ++y) {
        int x = 0;
        while (x < argb.width()) {
            const QRgb couleur = argb.pixel(x, y);
            int fin = x + 1;
            while (fin < argb.width() && argb.pixel(fin, y) == couleur)
                ++fin;
            if (qAlpha(couleur) != 0) {
                sortie << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << fin - x
                       << "\" height=\"1\" fill=\""
                       << QColor(couleur).name(QColor::HexRgb).toUpper() << '"';
                if (qAlpha(couleur) != 255)
                    sortie << " fill-opacity=\"" << qAlpha(couleur) / 255.0 << '"';
                sortie << "/>\n";
            }
            x = fin;
        }
    }
    sortie << "</svg>\n";
    return svg;
}

namespace {

// Les lignes d'un BMP sont complétées jusqu'à un mot de 32 bits.
int OctetsParLigne(int largeur, int bitsParPixel) {
    return (largeur * bitsParPixel + 31) / 32 * 4;
}

} // namespace

QByteArray EmballerEnIco(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int largeur = argb.width();
    const int hauteur = argb.height();
    if (largeur < 1 || hauteur < 1 || largeur > 256 || hauteur > 256)
        return {};

    // L'indice 0 est le noir : un pixel transparent doit dessiner du noir sous son bit de masque.
    QList<QRgb> palette{qRgb(0, 0, 0)};
    QList<int> indices(qsizetype(largeur) * hauteur, 0);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            const QRgb pixel = argb.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            if (qAlpha(pixel) != 255)
                return {};
            qsizetype index = palette.indexOf(qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
            if (index < 0) {
                if (palette.size() == 16)
                    return {};
                palette.append(qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
                index = palette.size() - 1;
            }
            indices[y * largeur + x] = int(index);
        }

    const int ligneCouleurs = OctetsParLigne(largeur, 4);
    const int ligneMasque = OctetsParLigne(largeur, 1);
    const int tailleImage = (ligneCouleurs + ligneMasque) * hauteur;
    const int tailleBitmap = 40 + 16 * 4 + tailleImage;

    QByteArray ico;
    QDataStream flux(&ico, QIODevice::WriteOnly);
    flux.setByteOrder(QDataStream::LittleEndian);
    flux << quint16(0) << quint16(1) << quint16(1);
    flux << quint8(largeur & 0xFF) << quint8(hauteur & 0xFF) << quint8(16) << quint8(0)
         << quint16(1) << quint16(4) << quint32(tailleBitmap) << quint32(6 + 16);
    // La hauteur du bitmap compte les lignes de couleur et celles du masque.
    flux << quint32(40) << qint32(largeur) << qint32(2 * hauteur) << quint16(1) << quint16(4)
         << quint32(0) << quint32(tailleImage) << qint32(0) << qint32(0) << quint32(16)
         << quint32(0);
    for (int i = 0; i < 16; ++i) {
        const QRgb c = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        flux << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
    }
    // La ligne du bas d'abord, comme dans tout BMP.
    for (int y = hauteur - 1; y >= 0; --y) {
        QByteArray ligne(ligneCouleurs, '\0');
        for (int x = 0; x < largeur; ++x)
            ligne[x / 2] = char(ligne[x / 2] | (indices[y * largeur + x] << (x % 2 == 0 ? 4 : 0)));
        flux.writeRawData(ligne.constData(), int(ligne.size()));
    }
    for (int y = hauteur - 1; y >= 0; --y) {
        QByteArray ligne(ligneMasque, '\0');
        for (int x = 0; x < largeur; ++x)
            if (qAlpha(argb.pixel(x, y)) == 0)
                ligne[x / 8] = char(ligne[x / 8] | (0x80 >> (x % 8)));
        flux.writeRawData(ligne.constData(), int(ligne.size()));
    }
    return ico;
}
