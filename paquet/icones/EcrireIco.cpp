// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paquet/icones/EcrireIco.h"

#include <algorithm>
#include <array>
#include <map>
#include <sstream>

namespace {

// Les chaînes entre guillemets du fichier XPM, dans l'ordre.
std::vector<std::string> Chaines(const std::string& texte) {
    std::vector<std::string> chaines;
    std::size_t debut = 0;
    // Quotes pair off strictly in order, with no notion of escapes or C comments, so the input is
    // expected to hold quotes only around its strings.
    while ((debut = texte.find('"', debut)) != std::string::npos) {
        const std::size_t fin = texte.find('"', debut + 1);
        // An opening quote left unclosed ends the scan; the strings found before it are kept.
        if (fin == std::string::npos)
            break;
        chaines.push_back(texte.substr(debut + 1, fin - debut - 1));
        // Resume past the closing quote, which would otherwise be taken for the next opening one.
        debut = fin + 1;
    }
    return chaines;
}

// Rows follow one another from the top: in a drawing 32 wide, (5, 2) is at 2 * 32 + 5 = 69. The
// factors are widened first so that the product is not computed in int.
std::size_t Indice(const Dessin& d, int x, int y) {
    return std::size_t(y) * std::size_t(d.Largeur) + std::size_t(x);
}

std::uint8_t Alpha(std::uint32_t pixel) {
    return std::uint8_t(pixel >> 24);
}

// A growing byte buffer whose Mot and Double write the low byte first, as ICO and BMP fields
// require: Mot(0x1234) appends 34 then 12.
struct Octets {
    std::vector<std::uint8_t> v;
    void Mot(std::uint16_t n) {
        v.push_back(std::uint8_t(n));
        v.push_back(std::uint8_t(n >> 8));
    }
    // Low half first, so a pixel 0xAARRGGBB comes out as B, G, R, A, the order of bitmap rows and
    // palettes; no channel swap is needed elsewhere.
    void Double(std::uint32_t n) {
        Mot(std::uint16_t(n));
        Mot(std::uint16_t(n >> 16));
    }
    // Le PNG compte en gros-boutiste.
    void DoubleGros(std::uint32_t n) {
        for (int decalage = 24; decalage >= 0; decalage -= 8)
            v.push_back(std::uint8_t(n >> decalage));
    }
    void Ajouter(const std::vector<std::uint8_t>& autres) {
        v.insert(v.end(), autres.begin(), autres.end());
    }
};

// Les lignes d'un BMP sont complétées jusqu'à un mot de 32 bits.
int OctetsParLigne(int largeur, int bits) {
    // Adding 31 before dividing rounds up to whole 32-bit words: 10 pixels at 4 bits give 71 / 32
    // = 2 words, hence 8 bytes.
    return (largeur * bits + 31) / 32 * 4;
}

// Le masque ET : un bit par pixel transparent, la ligne du bas d'abord.
void Masque(Octets& o, const Dessin& d) {
    for (int y = d.Hauteur - 1; y >= 0; --y) {
        // Starting from zeros leaves the padding bits clear.
        std::vector<std::uint8_t> ligne(std::size_t(OctetsParLigne(d.Largeur, 1)), 0);
        // The leftmost pixel takes the high bit: x = 10 sets 0x20 in byte 1. Only an alpha of
        // exactly 0 is masked; a partly opaque pixel is not.
        for (int x = 0; x < d.Largeur; ++x)
            if (Alpha(d.Pixels[Indice(d, x, y)]) == 0)
                ligne[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
        o.Ajouter(ligne);
    }
}

// A BITMAPINFOHEADER without the file header of a standalone .bmp, as an icon wants it. Field
// order and widths are fixed and add up to the 40 bytes announced first.
void EnTeteBitmap(Octets& o, const Dessin& d, int bits, std::uint32_t octetsImage, int couleurs) {
    // La hauteur compte les lignes de couleur et celles du masque.
    o.Double(40);
    o.Double(std::uint32_t(d.Largeur));
    o.Double(std::uint32_t(2 * d.Hauteur));
    o.Mot(1);
    o.Mot(std::uint16_t(bits));
    o.Double(0);
    o.Double(octetsImage);
    o.Double(0);
    o.Double(0);
    o.Double(std::uint32_t(couleurs));
    o.Double(0);
}

// Gives nothing when the drawing cannot be held exactly: no colour is ever approximated. Entry 0
// is black from the start, because transparent pixels must draw black under their mask bit; opaque
// black finds and shares that entry, leaving 15 for other colours.
std::optional<std::vector<std::uint8_t>> Image4Bits(const Dessin& d) {
    std::vector<std::uint32_t> palette{0};
    std::vector<int> indices;
    for (const std::uint32_t p : d.Pixels) {
        if (Alpha(p) == 0) {
            indices.push_back(0);
            continue;
        }
        // One mask bit per pixel cannot express partial opacity.
        if (Alpha(p) != 0xFF)
            return {};
        const std::uint32_t rvb = p & 0xFFFFFFu;
        std::size_t i = 0;
        while (i < palette.size() && palette[i] != rvb)
            ++i;
        if (i == palette.size()) {
            // The palette is full and this would be a seventeenth colour.
            if (palette.size() == 16)
                return {};
            palette.push_back(rvb);
        }
        indices.push_back(int(i));
    }
    const int ligne = OctetsParLigne(d.Largeur, 4);
    Octets o;
    // The size covers colour rows and mask rows: for 32 x 32, (16 + 4) * 32 = 640 bytes. The
    // palette is not counted.
    EnTeteBitmap(o, d, 4, std::uint32_t((ligne + OctetsParLigne(d.Largeur, 1)) * d.Hauteur), 16);
    // The header announces 16 colours, so 16 entries are written even when fewer are used; a
    // shorter table would shift the pixels that follow.
    for (std::size_t i = 0; i < 16; ++i)
        o.Double(i < palette.size() ? palette[i] : 0); // octets B, V, R, 0
    for (int y = d.Hauteur - 1; y >= 0; --y) {
        std::vector<std::uint8_t> octets(std::size_t(ligne), 0);
        // Two pixels share a byte, the left one in the high half: indices 3 then 10 make 0x3A.
        for (int x = 0; x < d.Largeur; ++x)
            octets[std::size_t(x / 2)] |=
                std::uint8_t(indices[Indice(d, x, y)] << (x % 2 == 0 ? 4 : 0));
        o.Ajouter(octets);
    }
    Masque(o, d);
    return o.v;
}

// Rows need no padding since each pixel already fills 32 bits, and the size of 0 colours means no
// palette. Opacity travels in the fourth byte, yet the mask is still written because the doubled
// height announces it.
std::vector<std::uint8_t> Image32Bits(const Dessin& d) {
    Octets o;
    EnTeteBitmap(o, d, 32,
                 std::uint32_t((d.Largeur * 4 + OctetsParLigne(d.Largeur, 1)) * d.Hauteur), 0);
    for (int y = d.Hauteur - 1; y >= 0; --y)
        for (int x = 0; x < d.Largeur; ++x)
            o.Double(d.Pixels[Indice(d, x, y)]); // octets B, V, R, A
    Masque(o, d);
    return o.v;
}

// The CRC that PNG chunks carry, over the range from debut up to but excluding fin. The table is
// built once, at the first call, each entry being the effect of eight one-bit shifts on a byte
// value; the loop then advances a byte at a time.
std::uint32_t Crc32(const std::uint8_t* debut, const std::uint8_t* fin) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const std::uint8_t* p = debut; p != fin; ++p)
        c = table[(c ^ *p) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Les bits d'un flux deflate, du poids faible au poids fort de chaque octet.
struct Bits {
    std::vector<std::uint8_t> v;
    // Between calls this holds fewer than 8 waiting bits, so the longest write here, 13 bits, fits
    // easily.
    std::uint32_t tampon = 0;
    int nombre = 0;
    void Ecrire(std::uint32_t valeur, int n) {
        // New bits go above the waiting ones: writing 1 on 1 bit then 1 on 2 bits leaves binary
        // 011. A value must fit in its n bits, or its excess would corrupt what comes next.
        tampon |= valeur << nombre;
        nombre += n;
        for (; nombre >= 8; nombre -= 8, tampon >>= 8)
            v.push_back(std::uint8_t(tampon));
    }
    // Un code de Huffman s'écrit par son bit de poids fort d'abord.
    void Code(std::uint32_t code, int n) {
        // Reversing the code lets Ecrire, which emits the low bit first, send the high bit first:
        // 0000001 on 7 bits becomes 1000000.
        std::uint32_t inverse = 0;
        for (int i = 0; i < n; ++i)
            inverse = (inverse << 1) | ((code >> i) & 1);
        Ecrire(inverse, n);
    }
    // Completes the last byte with zero bits. To be called once, after the last symbol, since
    // padding in mid-stream would be read as data.
    void Finir() {
        if (nombre > 0)
            v.push_back(std::uint8_t(tampon));
        tampon = 0;
        nombre = 0;
    }
};

// Les codes fixes de deflate : ni table à transmettre ni à construire.
void Symbole(Bits& b, int s) {
    // Literals 0 to 255 and length symbols from 256 up share one alphabet, cut into four ranges of
    // consecutive codes. Byte 65 becomes 0x30 + 65 = 0x71 on 8 bits; symbol 256 becomes 0 on 7
    // bits.
    if (s < 144)
        b.Code(std::uint32_t(0x30 + s), 8);
    else if (s < 256)
        b.Code(std::uint32_t(0x190 + s - 144), 9);
    else if (s < 280)
        b.Code(std::uint32_t(s - 256), 7);
    else
        b.Code(std::uint32_t(0xC0 + s - 280), 8);
}

// Entry r is the shortest length of symbol 257 + r, and BitsLongueur[r] the number of extra bits
// that complete it. Length 20 falls in entry 12, base 19: symbol 269, then 1 on 2 bits.
constexpr std::array<int, 29> BasesLongueur{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                            15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                            67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> BitsLongueur{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Same scheme for distances: 100 falls in entry 13, base 97, so code 13 is followed by 3 on 5
// bits.
constexpr std::array<int, 30> BasesDistance{
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> BitsDistance{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                           6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Le plus grand rang dont la base ne dépasse pas la valeur.
template <std::size_t N> std::size_t Rang(const std::array<int, N>& bases, int valeur) {
    // The bases must be ascending, and the value no smaller than the first, or the subtraction
    // would go below zero.
    return std::size_t(std::upper_bound(bases.begin(), bases.end(), valeur) - bases.begin() - 1);
}

// Un seul bloc à codes fixes, chaque répétition d'au moins trois octets remplacée par sa
// longueur et sa distance (la plus longue parmi les 64 dernières occurrences de ses trois
// premiers octets). Les grands aplats d'une icône s'y réduisent presque à rien.
std::vector<std::uint8_t> Comprimer(const std::vector<std::uint8_t>& brut) {
    constexpr std::size_t Fenetre = 32768, Aucune = std::size_t(-1), Essais = 64;
    const std::size_t n = brut.size();
    // derniere holds the latest position for each key, and precedente links each position to the
    // one before it with the same key; together they form chains from newest to oldest.
    std::vector<std::size_t> derniere(std::size_t(1) << 15, Aucune), precedente(n, Aucune);
    // Mixes three bytes into 15 bits and so needs i + 2 < n. Different triples may share a key;
    // this costs only time, as the search compares the actual bytes.
    const auto cle = [&](std::size_t i) {
        return std::size_t((brut[i] << 10) ^ (brut[i + 1] << 5) ^ brut[i + 2]) & 0x7FFF;
    };
    const auto retenir = [&](std::size_t i) {
        if (i + 2 < n) {
            // The old head must be saved as the link before being replaced, or the chain would be
            // lost.
            precedente[i] = derniere[cle(i)];
            derniere[cle(i)] = i;
        }
    };
    Bits b;
    b.Ecrire(1, 1); // dernier bloc
    b.Ecrire(1, 2); // codes fixes
    std::size_t i = 0;
    while (i < n) {
        std::size_t longueur = 0, distance = 0;
        if (i + 2 < n) {
            // 258 is the longest repetition deflate can state; near the end, the remaining bytes
            // set the limit.
            const std::size_t plafond = std::min<std::size_t>(258, n - i);
            std::size_t j = derniere[cle(i)];
            // Distances only grow along a chain, so the first one beyond the window ends the
            // search.
            for (std::size_t essai = 0; j != Aucune && i - j <= Fenetre && essai < Essais;
                 ++essai, j = precedente[j]) {
                std::size_t l = 0;
                // The source may run into the bytes being matched, which deflate allows: ten equal
                // bytes become one literal, then length 9 at distance 1.
                while (l < plafond && brut[j + l] == brut[i + l])
                    ++l;
                // Strictly longer, so that at equal length the nearest occurrence wins; small
                // distances take fewer extra bits.
                if (l > longueur) {
                    longueur = l;
                    distance = i - j;
                    if (l == plafond)
                        break;
                }
            }
        }
        if (longueur >= 3) {
            const std::size_t r = Rang(BasesLongueur, int(longueur));
            Symbole(b, 257 + int(r));
            b.Ecrire(std::uint32_t(int(longueur) - BasesLongueur[r]), BitsLongueur[r]);
            // The distance code goes through Code, high bit first, but its extra bits through
            // Ecrire, low bit first.
            const std::size_t d = Rang(BasesDistance, int(distance));
            b.Code(std::uint32_t(d), 5);
            b.Ecrire(std::uint32_t(int(distance) - BasesDistance[d]), BitsDistance[d]);
            // Every position covered is recorded, so later repetitions can start inside this one.
            for (std::size_t k = 0; k < longueur; ++k)
                retenir(i + k);
            i += longueur;
        } else {
            Symbole(b, brut[i]);
            retenir(i);
            ++i;
        }
    }
    Symbole(b, 256); // fin du bloc
    b.Finir();
    return b.v;
}

// The length counts the data alone, while the CRC covers type and data. The array of 5 is four
// letters and the terminating null, which is not written.
void Morceau(Octets& png, const char (&type)[5], const std::vector<std::uint8_t>& donnees) {
    png.DoubleGros(std::uint32_t(donnees.size()));
    // An index, not a pointer: the insertions below may move the buffer.
    const std::size_t debut = png.v.size();
    png.v.insert(png.v.end(), type, type + 4);
    png.Ajouter(donnees);
    png.DoubleGros(Crc32(png.v.data() + debut, png.v.data() + png.v.size()));
}

} // namespace

std::optional<Dessin> LireXpm(const std::string& texte) {
    const std::vector<std::string> chaines = Chaines(texte);
    if (chaines.empty())
        return {};
    Dessin d;
    int couleurs = 0, parPixel = 0;
    std::istringstream entete(chaines[0]);
    // Checking the number of strings here is what allows the indexing below; strings beyond the
    // expected count are ignored.
    if (!(entete >> d.Largeur >> d.Hauteur >> couleurs >> parPixel) || parPixel < 1 ||
        d.Largeur < 1 || d.Hauteur < 1 || couleurs < 1 ||
        chaines.size() < std::size_t(1) + std::size_t(couleurs) + std::size_t(d.Hauteur))
        return {};
    std::map<std::string, std::uint32_t> palette;
    for (int i = 1; i <= couleurs; ++i) {
        const std::string& ligne = chaines[std::size_t(i)];
        if (ligne.size() < std::size_t(parPixel))
            return {};
        const std::string cle = ligne.substr(0, std::size_t(parPixel));
        // Starting at the key's last character keeps a key that itself contains " c " from being
        // mistaken for the separator.
        const std::size_t c = ligne.find(" c ", std::size_t(parPixel) - 1);
        if (c == std::string::npos)
            return {};
        // The value runs to the end of the string, so anything after the colour makes the drawing
        // unreadable.
        const std::string valeur = ligne.substr(c + 3);
        // "None" gives 0, a fully transparent pixel; "#FF8000" gives 0xFFFF8000. The digits are
        // checked before stoul, which would otherwise throw or stop early. A repeated key keeps
        // its last colour.
        if (valeur == "None")
            palette[cle] = 0;
        else if (valeur.size() == 7 && valeur[0] == '#' &&
                 valeur.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos)
            palette[cle] = 0xFF000000u | std::uint32_t(std::stoul(valeur.substr(1), nullptr, 16));
        else
            return {};
    }
    for (int y = 0; y < d.Hauteur; ++y) {
        const std::string& ligne = chaines[std::size_t(1) + std::size_t(couleurs) + std::size_t(y)];
        // The exact length guarantees that each key cut out below is whole.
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

std::vector<std::uint8_t> EcrirePng(const Dessin& d) {
    // Chaque ligne : le filtre 0, puis R, V, B, A.
    std::vector<std::uint8_t> brut;
    for (int y = 0; y < d.Hauteur; ++y) {
        brut.push_back(0);
        for (int x = 0; x < d.Largeur; ++x) {
            const std::uint32_t p = d.Pixels[Indice(d, x, y)];
            for (const int decalage : {16, 8, 0, 24})
                brut.push_back(std::uint8_t(p >> decalage));
        }
    }
    // Le flux zlib : en-tête, données comprimées, somme Adler-32 des octets bruts.
    Octets z;
    // The header declares deflate with a 32 KiB window, matching Fenetre; read as one number,
    // 0x7801 is a multiple of 31, as zlib demands.
    z.v = {0x78, 0x01};
    z.Ajouter(Comprimer(brut));
    // Bytes 1 and 2 give a = 4 and b = 6. Reducing at each step keeps both sums below 65521, so
    // they pack into 32 bits.
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t o : brut) {
        a = (a + o) % 65521;
        b = (b + a) % 65521;
    }
    z.DoubleGros((b << 16) | a);

    Octets png;
    png.v = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Octets entete;
    entete.DoubleGros(std::uint32_t(d.Largeur));
    entete.DoubleGros(std::uint32_t(d.Hauteur));
    entete.v.insert(entete.v.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, sans entrelacement
    Morceau(png, "IHDR", entete.v);
    Morceau(png, "IDAT", z.v);
    Morceau(png, "IEND", {});
    return png.v;
}

// Images are all encoded before anything is written, because the directory comes first and must
// state each one's size and position. A single image that does not fit empties the whole result.
std::vector<std::uint8_t> EmballerEnIco(const std::vector<ImageIco>& images) {
    std::vector<std::vector<std::uint8_t>> donnees;
    for (const ImageIco& image : images) {
        const Dessin& d = image.Image;
        // The encoders index Pixels by width and height without checking, so the sizes must agree
        // here.
        if (d.Largeur < 1 || d.Hauteur < 1 || d.Largeur > 256 || d.Hauteur > 256 ||
            d.Pixels.size() != std::size_t(d.Largeur) * std::size_t(d.Hauteur))
            return {};
        // Tested before the size: a 16-colour image stays a bitmap even at 256 pixels.
        if (image.SeizeCouleurs) {
            auto octets = Image4Bits(d);
            if (!octets)
                return {};
            donnees.push_back(std::move(*octets));
        } else if (d.Largeur == 256 || d.Hauteur == 256) {
            donnees.push_back(EcrirePng(d));
        } else {
            donnees.push_back(Image32Bits(d));
        }
    }
    if (donnees.empty())
        return {};

    Octets ico;
    ico.Mot(0);
    ico.Mot(1);
    ico.Mot(std::uint16_t(images.size()));
    // Data starts after the 6-byte header and 16 bytes per entry: at 38 for two images.
    std::uint32_t position = std::uint32_t(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Dessin& d = images[i].Image;
        const bool seize = images[i].SeizeCouleurs;
        ico.v.push_back(std::uint8_t(d.Largeur & 0xFF)); // 256 s'écrit 0
        ico.v.push_back(std::uint8_t(d.Hauteur & 0xFF));
        ico.v.push_back(seize ? 16 : 0);
        ico.v.push_back(0);
        ico.Mot(1);
        ico.Mot(seize ? 4 : 32);
        ico.Double(std::uint32_t(donnees[i].size()));
        ico.Double(position);
        position += std::uint32_t(donnees[i].size());
    }
    // Same order as the directory, whose positions were summed on that assumption.
    for (const auto& octets : donnees)
        ico.Ajouter(octets);
    return ico.v;
}
