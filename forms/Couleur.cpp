// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Couleur.h"

// Turns a stored colour into a QColor: with the top bit set, the low byte picks a role of the
// given palette; otherwise the value carries its own components.
QColor EnCouleur(Couleur valeur, const QPalette& palette) {
    if (valeur & 0x80000000u) {
        switch (valeur & 0xFFu) {
        case 5:
            return palette.color(QPalette::Base);
        case 8:
            return palette.color(QPalette::Text);
        case 15:
            return palette.color(QPalette::Button);
        case 18:
            return palette.color(QPalette::ButtonText);
        default:
            return palette.color(QPalette::Window);
        }
    }
    // Red is the low byte, so 0x00C0FFFF gives 255, 255, 192.
    return QColor(int(valeur & 0xFFu), int((valeur >> 8) & 0xFFu), int((valeur >> 16) & 0xFFu));
}
