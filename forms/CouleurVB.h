#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>

// Colours are written as in the form files: &H00BBGGRR&, or &H800000nn& for system colour nn.
inline constexpr quint32 FondFenetre = 0x80000005; // background of text areas and pictures
inline constexpr quint32 FaceBouton = 0x8000000F;
inline constexpr quint32 TexteBouton = 0x80000012; // the default text of labels

QColor EnCouleur(quint32 valeur, const QPalette& palette);
