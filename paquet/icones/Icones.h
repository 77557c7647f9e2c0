// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// Les dessins carrés de l'icône sous les formes que veulent les bureaux, chaque pixel net.

#include <QList>

// Agrandissement au plus proche voisin jusqu'à taille x taille.
QImage Agrandir(const QImage& image, int taille);

// L'image de taille x taille : le dessin fait à cette taille s'il y en a un, sinon le plus
// grand dont elle est un multiple entier, agrandi ; vide quand seul un agrandissement flou
// ou une réduction la donneraient.
QImage ImageALaTaille(const QList<QImage>& dessins, int taille);

// Un rectangle par suite de pixels de même couleur sur une ligne ; les transparents rien.
QString DessinerEnSvg(const QImage& image);
