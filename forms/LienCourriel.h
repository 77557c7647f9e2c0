// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QUrl>
#include <string_view>

// "mailto:" and one mailbox, the UTF-8 address. Everything but letters, digits, "-._~" and the
// last "@" is percent-encoded, so an address can never add a header, a second recipient,
// a fragment or another scheme.
QUrl LienCourriel(std::string_view adresse);
