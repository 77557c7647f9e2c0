// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <string>
#include <string_view>

// Le cœur et les tables parlent UTF-8, Qt en QString : le seul passage de l'un à l'autre.
inline QString Texte(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

inline std::string Utf8(const QString& texte) {
    return texte.toStdString();
}
