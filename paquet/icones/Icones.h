// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Le dessin de 32 x 32 pixels sous les formes que veulent les bureaux, chaque pixel net.

// Agrandissement au plus proche voisin jusqu'à taille x taille.
QImage Agrandir(const QImage& image, int taille);

// Un rectangle par suite de pixels de même couleur sur une ligne ; les transparents rien.
QString DessinerEnSvg(const QImage& image);

// Une icône Windows d'une image de 4 bits (16 couleurs, transparence dans le masque). Le noir
// est toujours dans sa palette : un pixel transparent dessine du noir sous son bit de masque.
// Vide quand la palette dépasserait 16 couleurs, ou qu'un pixel n'est ni opaque ni transparent.
QByteArray EmballerEnIco(const QImage& image);
