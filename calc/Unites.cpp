// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/Unites.h"

#include <cstddef>

namespace {

// Blancs qu'un champ garde autour d'un mot : espace, tabulation, espace insécable (U+00A0).
std::string_view SansBlancsAutour(std::string_view texte) {
    for (;;) {
        if (texte.starts_with(' ') || texte.starts_with('\t'))
            texte.remove_prefix(1);
        else if (texte.starts_with("\u00A0"))
            texte.remove_prefix(2);
        else if (texte.ends_with(' ') || texte.ends_with('\t'))
            texte.remove_suffix(1);
        else if (texte.ends_with("\u00A0"))
            texte.remove_suffix(2);
        else
            return texte;
    }
}

// La minuscule d'un octet ASCII, ou du second octet d'une majuscule de Latin-1 (À à Þ, sauf ×)
// derrière son 0xC3 : assez pour les noms des unités.
bool MemeLettre(std::string_view a, std::string_view b, std::size_t i) {
    auto minuscule = [i](std::string_view s) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 'A' && c <= 'Z')
            return static_cast<unsigned char>(c + 32);
        if (i > 0 && static_cast<unsigned char>(s[i - 1]) == 0xC3 && c >= 0x80 && c <= 0x9E &&
            c != 0x97)
            return static_cast<unsigned char>(c + 32);
        return c;
    };
    return minuscule(a) == minuscule(b);
}

} // namespace

const Unite* UniteTapee(std::string_view texte) noexcept {
    texte = SansBlancsAutour(texte);
    for (const Unite& unite : Unites) {
        if (unite.Nom.size() != texte.size())
            continue;
        bool egal = true;
        for (std::size_t i = 0; egal && i < texte.size(); ++i)
            egal = MemeLettre(texte, unite.Nom, i);
        if (egal)
            return &unite;
    }
    return nullptr;
}
