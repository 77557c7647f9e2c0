// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// velquin_ico SORTIE.ico DESSIN.xpm... : l'icône de velquin.exe, sans Qt, pour l'édition
// Windows construite sans lui. Le premier dessin en 16 couleurs (4 bits, transparence dans le
// masque), les suivants chacun à sa taille en 32 bits.
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Dessin {
    int Largeur = 0, Hauteur = 0;
    std::vector<std::optional<std::uint32_t>> Pixels; // 0xRRGGBB ; vide : transparent
};

int Echouer(const std::string& message) {
    std::fprintf(stderr, "velquin_ico : %s\n", message.c_str());
    return 1;
}

// Les chaînes entre guillemets du fichier XPM, dans l'ordre.
std::vector<std::string> Chaines(const std::string& texte) {
    std::vector<std::string> chaines;
    std::size_t debut = 0;
    while ((debut = texte.find('"', debut)) != std::string::npos) {
        const std::size_t fin = texte.find('"', debut + 1);
        if (fin == std::string::npos)
            break;
        chaines.push_back(texte.substr(debut + 1, fin - debut - 1));
        debut = fin + 1;
    }
    return chaines;
}

std::optional<Dessin> LireXpm(const std::string& texte) {
    const std::vector<std::string> chaines = Chaines(texte);
    if (chaines.empty())
        return {};
    Dessin d;
    int couleurs = 0, parPixel = 0;
    std::istringstream entete(chaines[0]);
    if (!(entete >> d.Largeur >> d.Hauteur >> couleurs >> parPixel) || parPixel < 1 ||
        d.Largeur < 1 || d.Hauteur < 1 ||
        chaines.size() < std::size_t(1) + std::size_t(couleurs) + std::size_t(d.Hauteur))
        return {};
    std::map<std::string, std::optional<std::uint32_t>> palette;
    for (int i = 1; i <= couleurs; ++i) {
        const std::string& ligne = chaines[std::size_t(i)];
        const std::string cle = ligne.substr(0, std::size_t(parPixel));
        const std::size_t c = ligne.find(" c ", std::size_t(parPixel) - 1);
        if (c == std::string::npos)
            return {};
        const std::string valeur = ligne.substr(c + 3);
        if (valeur == "None")
            palette[cle] = std::nullopt;
        else if (valeur.size() == 7 && valeur[0] == '#')
            palette[cle] = std::uint32_t(std::stoul(valeur.substr(1), nullptr, 16));
        else
            return {};
    }
    for (int y = 0; y < d.Hauteur; ++y) {
        const std::string& ligne = chaines[std::size_t(1) + std::size_t(couleurs) + std::size_t(y)];
        if (ligne.size() != std::size_t(d.Largeur) * std::size_t(parPixel))
            return {};
        for (int x = 0; x < d.Largeur; ++x) {
            const auto trouve = palette.find(
                ligne.substr(std::size_t(x) * std::size_t(parPixel), std::size_t(parPixel)));
            if (trouve == palette.end())
                return {};
            d.Pixels.push_back(trouve->second);
        }
    }
    return d;
}

std::size_t Indice(const Dessin& d, int x, int y) {
    return std::size_t(y) * std::size_t(d.Largeur) + std::size_t(x);
}

struct Octets {
    std::vector<std::uint8_t> v;
    void Mot(std::uint16_t n) {
        v.push_back(std::uint8_t(n));
        v.push_back(std::uint8_t(n >> 8));
    }
    void Double(std::uint32_t n) {
        Mot(std::uint16_t(n));
        Mot(std::uint16_t(n >> 16));
    }
};

// Les lignes d'un BMP sont complétées jusqu'à un mot de 32 bits.
int OctetsParLigne(int largeur, int bits) {
    return (largeur * bits + 31) / 32 * 4;
}

// Le masque ET : un bit par pixel transparent, la ligne du bas d'abord.
void Masque(Octets& o, const Dessin& d) {
    for (int y = d.Hauteur - 1; y >= 0; --y) {
        std::vector<std::uint8_t> ligne(std::size_t(OctetsParLigne(d.Largeur, 1)), 0);
        for (int x = 0; x < d.Largeur; ++x)
            if (!d.Pixels[Indice(d, x, y)])
                ligne[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
        o.v.insert(o.v.end(), ligne.begin(), ligne.end());
    }
}

void EnTeteBitmap(Octets& o, int taille, int bits, std::uint32_t octetsImage, int couleurs) {
    // La hauteur compte les lignes de couleur et celles du masque.
    o.Double(40);
    o.Double(std::uint32_t(taille));
    o.Double(std::uint32_t(2 * taille));
    o.Mot(1);
    o.Mot(std::uint16_t(bits));
    o.Double(0);
    o.Double(octetsImage);
    o.Double(0);
    o.Double(0);
    o.Double(std::uint32_t(couleurs));
    o.Double(0);
}

// 16 couleurs ; l'indice 0 est le noir, que dessine un pixel transparent sous son bit de masque.
std::optional<std::vector<std::uint8_t>> Image4Bits(const Dessin& d) {
    std::vector<std::uint32_t> palette{0};
    std::vector<int> indices;
    for (const auto& p : d.Pixels) {
        if (!p) {
            indices.push_back(0);
            continue;
        }
        std::size_t i = 0;
        while (i < palette.size() && palette[i] != *p)
            ++i;
        if (i == palette.size()) {
            if (palette.size() == 16)
                return {};
            palette.push_back(*p);
        }
        indices.push_back(int(i));
    }
    const int ligne = OctetsParLigne(d.Largeur, 4);
    Octets o;
    EnTeteBitmap(o, d.Largeur, 4, std::uint32_t((ligne + OctetsParLigne(d.Largeur, 1)) * d.Hauteur),
                 16);
    for (std::size_t i = 0; i < 16; ++i)
        o.Double(i < palette.size() ? palette[i] : 0); // octets B, V, R, 0
    for (int y = d.Hauteur - 1; y >= 0; --y) {
        std::vector<std::uint8_t> octets(std::size_t(ligne), 0);
        for (int x = 0; x < d.Largeur; ++x)
            octets[std::size_t(x / 2)] |=
                std::uint8_t(indices[Indice(d, x, y)] << (x % 2 == 0 ? 4 : 0));
        o.v.insert(o.v.end(), octets.begin(), octets.end());
    }
    Masque(o, d);
    return o.v;
}

std::vector<std::uint8_t> Image32Bits(const Dessin& d) {
    Octets o;
    EnTeteBitmap(o, d.Largeur, 32,
                 std::uint32_t((d.Largeur * 4 + OctetsParLigne(d.Largeur, 1)) * d.Hauteur), 0);
    for (int y = d.Hauteur - 1; y >= 0; --y)
        for (int x = 0; x < d.Largeur; ++x) {
            const auto& p = d.Pixels[Indice(d, x, y)];
            o.Double(p ? (0xFF000000u | *p) : 0);
        }
    Masque(o, d);
    return o.v;
}

std::optional<Dessin> Lire(const char* chemin) {
    std::ifstream entree(chemin, std::ios::binary);
    const std::string texte{std::istreambuf_iterator<char>(entree), {}};
    std::optional<Dessin> dessin = LireXpm(texte);
    if (!dessin || dessin->Largeur != dessin->Hauteur || dessin->Largeur > 256)
        return {};
    return dessin;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return Echouer("usage : velquin_ico SORTIE.ico DESSIN.xpm...");
    std::vector<std::pair<int, std::vector<std::uint8_t>>> images;
    for (int i = 2; i < argc; ++i) {
        const std::optional<Dessin> dessin = Lire(argv[i]);
        if (!dessin)
            return Echouer(std::string("dessin carré illisible : ") + argv[i]);
        if (images.empty()) {
            auto image = Image4Bits(*dessin);
            if (!image)
                return Echouer("l'icône de 16 couleurs en veut au plus 16, noir compris");
            images.emplace_back(dessin->Largeur, std::move(*image));
        } else {
            images.emplace_back(dessin->Largeur, Image32Bits(*dessin));
        }
    }

    Octets ico;
    ico.Mot(0);
    ico.Mot(1);
    ico.Mot(std::uint16_t(images.size()));
    std::uint32_t position = std::uint32_t(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int taille = images[i].first;
        const bool seize = i == 0;
        ico.v.push_back(std::uint8_t(taille & 0xFF)); // 256 s'écrit 0
        ico.v.push_back(std::uint8_t(taille & 0xFF));
        ico.v.push_back(seize ? 16 : 0);
        ico.v.push_back(0);
        ico.Mot(1);
        ico.Mot(seize ? 4 : 32);
        ico.Double(std::uint32_t(images[i].second.size()));
        ico.Double(position);
        position += std::uint32_t(images[i].second.size());
    }
    for (const auto& [taille, octets] : images)
        ico.v.insert(ico.v.end(), octets.begin(), octets.end());

    std::ofstream sortie(argv[1], std::ios::binary);
    sortie.write(reinterpret_cast<const char*>(ico.v.data()), std::streamsize(ico.v.size()));
    if (!sortie)
        return Echouer(std::string("impossible d'écrire ") + argv[1]);
    return 0;
}
