// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>

// Les couleurs s'écrivent comme dans les fichiers de feuilles : &H00BBGGRR&, ou &H800000nn&
// pour la couleur système nn.
using Couleur = quint32;

inline constexpr Couleur FondFenetre = 0x80000005; // fond des zones de texte et des images
inline constexpr Couleur FaceBouton = 0x8000000F;
inline constexpr Couleur TexteBouton = 0x80000012; // texte par défaut des étiquettes

QColor EnCouleur(Couleur valeur, const QPalette& palette);
