#pragma once

#include <QColor>
#include <cstdint>

// A colour as the layout tables write it, &H00BBGGRR&: blue, green, red from high to low.
using Couleur = std::uint32_t;

inline QColor EnCouleur(Couleur c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
