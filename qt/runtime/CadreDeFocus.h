// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Contraste.h"

#include <QColor>

class QPainter;
class QPalette;
class QRect;
class QWidget;

// Les règles de forms/Contraste.h sur des couleurs de Qt.
TraitsDeFocus CouleursDeFocus(const QColor& accent, const QColor& autour, const QColor& face);
bool SeVoit(const QColor& trait, const QColor& autour, const QColor& face);

// Ce qui entoure le contrôle : le fond de son parent.
QColor Autour(const QWidget* controle);

// Le trait de focus que Fusion tire de la palette : Highlight assombri, sa clarté plafonnée.
QColor TraitDeFusion(const QPalette& palette);

// La face la plus claire que peint Fusion : Base dans les champs, Light en haut des boutons et
// des flèches. Un cadre choisi sur elle est le même sur tous ses contrôles.
QColor FaceDeFusion(const QPalette& palette);

// La couleur de focus du thème : Highlight à la clarté la plus proche qui se lit sur la fenêtre et
// sur les faces de Fusion, la même pour tous les contrôles : celle de la palette de leur fenêtre,
// qu'une feuille de style ne change pas.
QColor AccentDeFocus(const QPalette& palette);

// Le trait de focus des faces claires fixées par feuille de style.
QColor TraitDesFacesClaires();

// Les deux traits le long du bord de cadre, aux coins arrondis comme ceux des styles.
void PeindreCadreDeFocus(QPainter& peintre, const QRect& cadre, const TraitsDeFocus& traits);

// Le cadre à la couleur de focus du thème sur le bord du contrôle, par-dessus ce que le style y a
// peint.
void PeindreFocus(QWidget* controle, const QColor& face);

// Sur un contrôle qui a le focus, ce cadre si le trait du style ne se voit
// pas.
void RenforcerFocus(QWidget* controle, const QColor& traitDuStyle, const QColor& face);
