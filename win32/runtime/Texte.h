// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// Le seul passage entre l'UTF-8 du cœur et des tables et l'UTF-16 des fonctions W de Windows.
// Une suite d'octets invalide devient U+FFFD, un demi-substitut isolé aussi : jamais d'échec.
std::wstring Texte(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);
