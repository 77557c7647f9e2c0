// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/LienCourriel.h"

namespace {

// Builds a mailto link in which each byte outside the unreserved set becomes a percent escape,
// except the @ between mailbox and domain.
bool NonReserve(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

void Encoder(std::string_view texte, std::string& lien) {
    constexpr std::string_view Hexa = "0123456789ABCDEF";
    for (const char c : texte) {
        // char may be signed: without the cast, a byte above 127 could give a negative index into
        // Hexa.
        const auto octet = static_cast<unsigned char>(c);
        if (NonReserve(octet)) {
            lien += c;
        } else {
            lien += '%';
            // High half first: é, the UTF-8 bytes C3 A9, becomes %C3%A9.
            lien += Hexa[octet >> 4];
            lien += Hexa[octet & 0xFu];
        }
    }
}

} // namespace

std::string LienCourriel(std::string_view adresse) {
    std::string lien = "mailto:";
    // Searching from the end keeps only the last @ bare: a@b@c gives a%40b@c.
    const auto arobase = adresse.rfind('@');
    if (arobase == std::string_view::npos) {
        Encoder(adresse, lien);
        return lien;
    }
    Encoder(adresse.substr(0, arobase), lien);
    lien += '@';
    Encoder(adresse.substr(arobase + 1), lien);
    return lien;
}
