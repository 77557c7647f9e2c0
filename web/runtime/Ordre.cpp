// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/runtime/Ordre.h"

#include "web/runtime/Document.h"

#include <string>

using emscripten::val;

val Focalisable(std::string_view fenetre, std::string_view controle) {
    const std::string id = Identifiant(fenetre, controle);
    if (val champ = Trouver(id + "_Champ"); !champ.isNull())
        return champ;
    return Trouver(id);
}
