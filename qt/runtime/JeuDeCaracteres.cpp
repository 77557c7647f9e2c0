// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/JeuDeCaracteres.h"

#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>

namespace {

// Vide quand le texte s'écrit tel quel.
std::string JeuDuTerminal() {
    const char* locale = std::setlocale(LC_CTYPE, "");
    if (!locale || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0)
        return {};
    std::string jeu = nl_langinfo(CODESET);
    return jeu == "UTF-8" ? std::string() : jeu;
}

} // namespace

std::string DansLaLocale(std::string_view texte) {
    static const std::string jeu = JeuDuTerminal();
    if (jeu.empty() || texte.empty())
        return std::string(texte);
    const iconv_t conversion = iconv_open((jeu + "//TRANSLIT").c_str(), "UTF-8");
    if (reinterpret_cast<std::intptr_t>(conversion) == -1)
        return std::string(texte);
    std::string ecrit;
    char tampon[256];
    std::string source(texte); // iconv veut un char* modifiable
    char* entree = source.data();
    std::size_t reste = source.size();
    while (reste > 0) {
        char* sortie = tampon;
        std::size_t place = sizeof tampon;
        const std::size_t r = iconv(conversion, &entree, &reste, &sortie, &place);
        ecrit.append(tampon, std::size_t(sortie - tampon));
        if (r != std::size_t(-1) || errno == E2BIG)
            continue;
        // Une séquence que même l'approximation refuse : un « ? », puis le caractère suivant.
        ecrit += '?';
        do {
            ++entree;
            --reste;
        } while (reste > 0 && (static_cast<unsigned char>(*entree) & 0xC0) == 0x80);
    }
    // L'état initial du jeu, pour ceux qui décalent.
    char* sortie = tampon;
    std::size_t place = sizeof tampon;
    iconv(conversion, nullptr, nullptr, &sortie, &place);
    ecrit.append(tampon, std::size_t(sortie - tampon));
    iconv_close(conversion);
    return ecrit;
}
