// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/Format.h"

#include <array>
#include <charconv>
#include <string>

std::string Grouper(bool negatif, std::string_view chiffres, const Motif& motif) {
    const auto point = chiffres.find('.');
    const std::string_view entiers = chiffres.substr(0, point);
    const std::string_view decimaux = chiffres.substr(point + 1);
    const bool nul = entiers.find_first_not_of('0') == std::string_view::npos &&
                     decimaux.find_first_not_of('0') == std::string_view::npos;

    std::string texte;
    const auto groupe = static_cast<std::size_t>(motif.TailleGroupe());
    texte.reserve(entiers.size() * 2 + decimaux.size() + 2);
    if (negatif && !nul)
        texte.push_back('-');
    for (std::size_t i = 0; i < entiers.size(); ++i) {
        if (i > 0 && (entiers.size() - i) % groupe == 0)
            texte.push_back(motif.Separateur());
        texte.push_back(entiers[i]);
    }
    texte.push_back(motif.SigneDecimal());
    texte.append(decimaux);
    return texte;
}

std::string FormaterArrondi(const GrandEntier& unites, const Motif& motif) {
    const bool negatif = unites.Haut < 0 || unites.Bas < 0;
    // Les deux parties, sans signe : 18 chiffres pour Bas derrière un Haut non nul.
    std::array<char, 48> ecrit{};
    char* fin = ecrit.data();
    if (unites.Haut != 0) {
        fin = std::to_chars(fin, ecrit.data() + ecrit.size(),
                            unites.Haut < 0 ? -unites.Haut : unites.Haut)
                  .ptr;
        std::array<char, 20> bas{};
        const auto finBas = std::to_chars(bas.data(), bas.data() + bas.size(),
                                          unites.Bas < 0 ? -unites.Bas : unites.Bas)
                                .ptr;
        const auto longueur = static_cast<std::size_t>(finBas - bas.data());
        for (std::size_t i = longueur; i < 18; ++i)
            *fin++ = '0';
        for (const char* c = bas.data(); c != finBas; ++c)
            *fin++ = *c;
    } else {
        fin = std::to_chars(fin, ecrit.data() + ecrit.size(),
                            unites.Bas < 0 ? -unites.Bas : unites.Bas)
                  .ptr;
    }
    const std::string_view nombre(ecrit.data(), static_cast<std::size_t>(fin - ecrit.data()));
    const auto decimales = static_cast<std::size_t>(motif.Decimales());
    // Au moins un chiffre devant le signe décimal.
    std::string chiffres(nombre.size() > decimales ? 0 : decimales + 1 - nombre.size(), '0');
    chiffres.append(nombre);
    chiffres.insert(chiffres.size() - decimales, 1, '.');
    return Grouper(negatif, chiffres, motif);
}
