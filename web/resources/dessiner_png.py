#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""L'icône du programme en PNG à une taille donnée, depuis le dessin de
resources/dessiner_icone.py (XPM), sans autre bibliothèque que zlib.

  dessiner_png.py resources/dessiner_icone.py TAILLE sortie.png [masquable]

Masquable (purpose « maskable » du manifeste) : le dessin réduit à la zone sûre, le disque
central de 80 % que tout masque laisse voir, sur un fond opaque à la couleur du manifeste.
"""
import struct
import subprocess
import sys
import zlib


def lire_xpm(texte):
    lignes = [l.split('"')[1] for l in texte.splitlines() if l.startswith('"')]
    largeur, hauteur, couleurs, car = (int(x) for x in lignes[0].split()[:4])
    palette = {}
    for ligne in lignes[1:1 + couleurs]:
        code, valeur = ligne[:car], ligne[car:].split()[-1]
        if valeur.lower() == "none":
            palette[code] = (0, 0, 0, 0)
        else:
            v = valeur.lstrip("#")
            palette[code] = (int(v[0:2], 16), int(v[2:4], 16), int(v[4:6], 16), 255)
    pixels = []
    for ligne in lignes[1 + couleurs:1 + couleurs + hauteur]:
        pixels.append([palette[ligne[i:i + car]] for i in range(0, largeur * car, car)])
    return largeur, hauteur, pixels


def png(largeur, hauteur, pixels):
    def morceau(genre, donnees):
        return (struct.pack(">I", len(donnees)) + genre + donnees
                + struct.pack(">I", zlib.crc32(genre + donnees) & 0xFFFFFFFF))
    brut = b"".join(b"\0" + bytes(c for p in ligne for c in p) for ligne in pixels)
    return (b"\x89PNG\r\n\x1a\n"
            + morceau(b"IHDR", struct.pack(">IIBBBBB", largeur, hauteur, 8, 6, 0, 0, 0))
            + morceau(b"IDAT", zlib.compress(brut, 9)) + morceau(b"IEND", b""))


FOND = (0xEF, 0xEF, 0xEF, 255)


def masquable(taille, dessin):
    """Le dessin carré centré dans un disque de 80 % : son côté au plus 0,8 / racine de 2."""
    cote = len(dessin)
    marge = (taille - cote) // 2
    pixels = [[FOND] * taille for _ in range(taille)]
    for y, ligne in enumerate(dessin):
        for x, p in enumerate(ligne):
            if p[3]:
                pixels[marge + y][marge + x] = p
    return taille, taille, pixels


def main():
    dessin, taille, sortie = sys.argv[1:4]
    masque = len(sys.argv) > 4 and sys.argv[4] == "masquable"
    cote = int(int(taille) * 0.8 / 2 ** 0.5) if masque else int(taille)
    xpm = subprocess.run([sys.executable, dessin, str(cote)], check=True, capture_output=True,
                         text=True).stdout
    image = lire_xpm(xpm)
    if masque:
        image = masquable(int(taille), image[2])
    with open(sortie, "wb") as f:
        f.write(png(*image))


main()
