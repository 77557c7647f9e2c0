// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paquet/icones/Icones.h"

#include <QColor>
#include <QList>
#include <QTextStream>

// Supplies square icon images at a requested size and writes an image out as SVG text.
// ImageALaTaille prefers a drawing already at that size and otherwise enlarges one through
// Agrandir, without smoothing; DessinerEnSvg turns each row's runs of equal pixels into
// rectangles.
QImage Agrandir(const QImage& image, int taille) {
    return image.scaled(taille, taille, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage ImageALaTaille(const QList<QImage>& dessins, int taille) {
    const QImage* choisi = nullptr;
    for (const QImage& dessin : dessins) {
        // Also keeps a zero width away from the modulo below.
        if (dessin.width() != dessin.height() || dessin.width() < 1)
            continue;
        if (dessin.width() == taille)
            return dessin;
        // Only whole factors, so pixels stay even: for 48, with drawings of 16 and 32, the 16 is
        // chosen and tripled. If none divides the size, the result is a null image.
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
           << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << argb.width()
           << R"(" height=")" << argb.height() << "\" viewBox=\"0 0 " << argb.width() << ' '
           << argb.height() << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < argb.height(); ++y) {
        int x = 0;
        while (x < argb.width()) {
            const QRgb couleur = argb.pixel(x, y);
            int fin = x + 1;
            while (fin < argb.width() && argb.pixel(fin, y) == couleur)
                ++fin;
            // Transparent runs draw nothing, but x still moves past them.
            if (qAlpha(couleur) != 0) {
                sortie << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << fin - x
                       << R"(" height="1" fill=")" << QColor(couleur).name(QColor::HexRgb).toUpper()
                       << '"';
                // HexRgb leaves out the alpha, so partial opacity is written separately: 51
                // becomes 0.2.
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
