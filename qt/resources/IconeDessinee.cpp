// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/resources/IconeDessinee.h"

#include <QPainter>
#include <algorithm>

// Serves an icon from a set of drawings that the constructor sorts by width, an order the lookup
// in pixmap() depends on. The reported size, the scaled request and the painting go through that
// lookup, so they agree on the drawing.
IconeDessinee::IconeDessinee(QList<QPixmap> dessins)
    : Dessins(std::move(dessins)) {
    std::sort(Dessins.begin(), Dessins.end(),
              [](const QPixmap& a, const QPixmap& b) { return a.width() < b.width(); });
}

QIconEngine* IconeDessinee::clone() const {
    return new IconeDessinee(Dessins);
}

QList<QSize> IconeDessinee::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> tailles;
    for (const QPixmap& dessin : Dessins)
        tailles << dessin.size();
    return tailles;
}

QSize IconeDessinee::actualSize(const QSize& taille, QIcon::Mode mode, QIcon::State state) {
    return pixmap(taille, mode, state).size();
}

QPixmap IconeDessinee::pixmap(const QSize& taille, QIcon::Mode, QIcon::State) {
    if (Dessins.isEmpty())
        return {};
    // The shorter side decides, so that a square drawing fits both ways.
    const int cote = std::min(taille.width(), taille.height());
    // Plus petit que le plus petit dessin : réduit, seul cas où un dessin change de taille.
    if (cote < Dessins.first().width())
        return Dessins.first().scaled(cote, cote, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The widths ascend, so the last drawing to pass is the widest that fits: among 16, 32 and 48,
    // a side of 40 gives 32.
    QPixmap choisi = Dessins.first();
    for (const QPixmap& dessin : Dessins)
        if (dessin.width() <= cote)
            choisi = dessin;
    return choisi;
}

// Le dessin de la taille logique : ni agrandi ni réduit pour l'échelle de l'écran.
QPixmap IconeDessinee::scaledPixmap(const QSize& taille, QIcon::Mode mode, QIcon::State state,
                                    qreal echelle) {
    // At scale 2, a request for 64 x 64 looks up 32 x 32; a scale of zero or less leaves the size
    // as it is.
    return pixmap(echelle > 0 ? taille / echelle : taille, mode, state);
}

void IconeDessinee::paint(QPainter* peintre, const QRect& rectangle, QIcon::Mode mode,
                          QIcon::State state) {
    const QPixmap dessin = pixmap(rectangle.size(), mode, state);
    QRect cible(QPoint(), dessin.size());
    // A drawing smaller than the rectangle is centred in it, not stretched.
    cible.moveCenter(rectangle.center());
    peintre->drawPixmap(cible, dessin);
}

bool IconeDessinee::isNull() {
    return Dessins.isEmpty();
}
