// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qt/Polices.h"

#include "runtime/qt/Texte.h"

#include <QFontDatabase>
#include <array>
#include <utility>

namespace {

// clang-format off
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> Remplacantes{{
    {MsSansSerif, "Liberation Sans"},
    {Arial,       "Liberation Sans"},
}};
// clang-format on

QString Famille(std::string_view famille) {
    QString nom = Texte(famille);
    // An installed family wins over its replacement. The font database needs the application
    // object to exist.
    if (QFontDatabase::hasFamily(nom))
        return nom;
    for (const auto& [absente, remplacante] : Remplacantes)
        if (absente == famille)
            return Texte(remplacante);
    // A family that is neither installed nor in the table keeps its name, and Qt picks the nearest
    // font.
    return nom;
}

} // namespace

QFont EnFonte(const Police& police) {
    QFont fonte(Famille(police.Famille), police.Points);
    fonte.setWeight(QFont::Normal);
    return fonte;
}
