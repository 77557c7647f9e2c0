// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// velquin_ico SORTIE.ico SEIZE.xpm DESSIN.xpm... : l'icône de velquin.exe. Le premier dessin en
// 16 couleurs (4 bits, transparence dans le masque), puis chaque dessin à sa taille en 32 bits,
// la 256 x 256 en PNG.
#include "paquet/icones/EcrireIco.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

int Echouer(const std::string& message) {
    std::fprintf(stderr, "velquin_ico : %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return Echouer("usage : velquin_ico SORTIE.ico SEIZE.xpm DESSIN.xpm...");
    std::vector<ImageIco> images;
    for (int i = 2; i < argc; ++i) {
        std::ifstream entree(argv[i], std::ios::binary);
        const std::string texte{std::istreambuf_iterator<char>(entree), {}};
        const std::optional<Dessin> dessin = LireXpm(texte);
        if (!entree || !dessin || dessin->Largeur != dessin->Hauteur)
            return Echouer(std::string("dessin carré illisible : ") + argv[i]);
        images.push_back({*dessin, i == 2});
    }
    const std::vector<std::uint8_t> ico = EmballerEnIco(images);
    if (ico.empty())
        return Echouer("un dessin n'entre pas dans l'icône : plus de 256 pixels de côté, ou, pour "
                       "la première, plus de 16 couleurs noir compris");
    std::ofstream sortie(argv[1], std::ios::binary);
    sortie.write(reinterpret_cast<const char*>(ico.data()), std::streamsize(ico.size()));
    if (!sortie)
        return Echouer(std::string("impossible d'écrire ") + argv[1]);
    return 0;
}
