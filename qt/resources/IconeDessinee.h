// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIconEngine>
#include <QList>
#include <QPixmap>

// Une icône faite de dessins carrés, chacun à sa taille, jamais agrandis : à une taille
// demandée, le plus grand qui y tient. Quelle que soit l'échelle de l'écran, elle donne ses
// dessins tels quels ; c'est ce qu'attend _NET_WM_ICON, une liste en pixels de l'écran où le
// bureau choisit, plutôt qu'une 32 x 32 agrandie en 64 pour l'échelle 2.
class IconeDessinee final : public QIconEngine {
public:
    explicit IconeDessinee(QList<QPixmap> dessins);

    QIconEngine* clone() const override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& taille, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& taille, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& taille, QIcon::Mode mode, QIcon::State state,
                         qreal echelle) override;
    void paint(QPainter* peintre, const QRect& rectangle, QIcon::Mode mode,
               QIcon::State state) override;
    bool isNull() override;

private:
    // Du plus petit au plus grand.
    QList<QPixmap> Dessins;
};
