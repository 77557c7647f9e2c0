// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/runtime/Saisie.h"

#include "forms/Saisie.h"
#include "web/runtime/Document.h"

using emscripten::val;

std::size_t LongueurUtf16(std::string_view utf8) noexcept {
    std::size_t unites = 0;
    for (const char c : utf8) {
        const auto octet = static_cast<unsigned char>(c);
        // Chaque début de caractère compte un ; ceux de quatre octets, une paire.
        if ((octet & 0xC0u) != 0x80u)
            ++unites;
        if ((octet & 0xF8u) == 0xF0u)
            ++unites;
    }
    return unites;
}

namespace {

val Message(val& zone) {
    const std::string id = zone["id"].as<std::string>() + "_Message";
    val message = Trouver(id);
    if (!message.isNull())
        return message;
    message = Creer("div", id);
    message["classList"].call<void>("add", std::string("message-saisie"));
    Attribut(message, "role", "alert");
    Style(message, "left", Px(zone["offsetLeft"].as<int>()));
    Style(message, "top", Px(zone["offsetTop"].as<int>() + zone["offsetHeight"].as<int>() + 2));
    message.set("textContent", std::string(MessageSaisieTropLongue));
    zone["parentElement"].call<void>("appendChild", message);
    Attribut(zone, "aria-describedby", id);
    return message;
}

} // namespace

bool AccepterSaisie(val& zone, const std::string& texte, std::string& precedent) {
    if (LongueurUtf16(texte) > LongueurMaxSaisie) {
        zone.set("value", precedent);
        Message(zone).set("hidden", false);
        return false;
    }
    precedent = texte;
    if (val message = Trouver(zone["id"].as<std::string>() + "_Message"); !message.isNull())
        message.set("hidden", true);
    return true;
}
