// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>

// Colours are written as in the form files: &H00BBGGRR&, or &H800000nn& for system colour nn.
using Couleur = quint32;

inline constexpr Couleur FondFenetre = 0x80000005; // background of text areas and pictures
inline constexpr Couleur FaceBouton = 0x8000000F;
inline constexpr Couleur TexteBouton = 0x80000012; // the default text of labels

QColor EnCouleur(Couleur valeur, const QPalette& palette);
