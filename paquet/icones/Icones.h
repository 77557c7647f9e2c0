// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The 32 x 32 pixel art in the forms the desktops want, every pixel kept sharp.

// Nearest-neighbour enlargement to taille x taille.
QImage Agrandir(const QImage& image, int taille);

// One rectangle per run of same-coloured pixels in a row; transparent pixels draw nothing.
QString DessinerEnSvg(const QImage& image);

// A Windows icon with one 4-bit image (16 colours, transparency in the mask).
// Black is always in its palette, as transparent pixels draw black under their mask bit.
// Empty when that palette would pass 16 entries, or a pixel is neither opaque nor transparent.
QByteArray EmballerEnIco(const QImage& image);
