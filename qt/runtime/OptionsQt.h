// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/LigneCommande.h"

#include <span>
#include <string_view>

// Les options que QCoreApplication, QGuiApplication, QApplication et le greffon xcb retirent
// d'argv : la ligne de commande les laisse à Qt. Des données seules, sans Qt.
std::span<const OptionTransmise> OptionsQt();

// Le paragraphe de l'aide qui les présente.
extern const std::string_view AideOptionsQt;
