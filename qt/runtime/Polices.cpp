// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/Polices.h"

#include "qt/runtime/Texte.h"

#include <QFontDatabase>

namespace {

QString Famille(std::string_view famille) {
    QString nom = Texte(famille);
    if (QFontDatabase::hasFamily(nom))
        return nom;
    const std::string_view remplacante = Remplacante(famille);
    return remplacante.empty() ? nom : Texte(remplacante);
}

} // namespace

QFont EnFonte(const Police& police) {
    QFont fonte(Famille(police.Famille), police.Points);
    fonte.setWeight(QFont::Normal);
    return fonte;
}
