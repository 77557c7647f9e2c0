#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Dessine l'icône du programme, un billet vert penché parmi des pièces, en XPM.

Le dessin est fait pour 32 x 32 ; à une autre taille, il est repris à la mesure de la grille,
chaque pixel échantillonné en son centre, sans mélange de couleurs : net à toute taille. Sous
32, les traits gardent au moins leur largeur en pixels de la 32, pour rester visibles.

À relancer après un changement :
  python3 resources/dessiner_icone.py > resources/velquin.xpm
  for t in 16 20 22 24 40 48 64 128 256; do
      python3 resources/dessiner_icone.py $t > resources/icones/velquin-$t.xpm
  done
"""
import math
import sys

ORIGINAL = 32
TAILLE = int(sys.argv[1]) if len(sys.argv) > 1 else ORIGINAL
ECHELLE = TAILLE / ORIGINAL
PALETTE = {  # 16 couleurs au plus, transparence comprise
    " ": "None",
    "n": "#0B3D1A",  # bord du billet
    "v": "#2E9E4A",  # billet
    "c": "#7FD08F",  # clair du billet
    "b": "#1F6B33",  # impression du billet
    "o": "#7A5200",  # bord de pièce
    "j": "#E8B828",  # pièce
    "l": "#FFE680",  # clair de pièce
}

image = [[" "] * TAILLE for _ in range(TAILLE)]


def mettre(x, y, c):
    if 0 <= x < TAILLE and 0 <= y < TAILLE:
        image[y][x] = c


def centre(x):
    """Le centre du pixel x, en unités du dessin de 32."""
    return (x + 0.5) / ECHELLE


def trait(largeur):
    """Une largeur de trait du dessin de 32, jamais plus fine qu'à 32 en pixels."""
    return max(largeur, largeur / ECHELLE)


def billet(cx, cy, largeur, hauteur, angle):
    a = math.radians(angle)
    for y in range(TAILLE):
        for x in range(TAILLE):
            dx, dy = centre(x) - cx, centre(y) - cy
            u = dx * math.cos(a) + dy * math.sin(a)
            v = -dx * math.sin(a) + dy * math.cos(a)
            if abs(u) > largeur / 2 or abs(v) > hauteur / 2:
                continue
            bord = abs(u) > largeur / 2 - trait(1.1) or abs(v) > hauteur / 2 - trait(1.1)
            cadre = abs(u) > largeur / 2 - trait(2.6) or abs(v) > hauteur / 2 - trait(2.6)
            medaillon = (u / 3.6) ** 2 + (v / 3.2) ** 2 <= 1
            if bord:
                mettre(x, y, "n")
            elif medaillon:
                mettre(x, y, "c" if (u / 2.2) ** 2 + (v / 1.9) ** 2 > 1 else "b")
            elif cadre:
                mettre(x, y, "c")
            elif abs(abs(u) - 7.5) < trait(0.8):
                mettre(x, y, "b")
            else:
                mettre(x, y, "v")


def piece(cx, cy, r):
    for y in range(TAILLE):
        for x in range(TAILLE):
            d = math.hypot(centre(x) - cx, centre(y) - cy)
            if d <= r:
                if d > r - trait(1.1):
                    mettre(x, y, "o")
                elif math.hypot(centre(x) - cx + r / 3, centre(y) - cy + r / 3) < r / 2.4:
                    mettre(x, y, "l")
                elif abs(d - r * 0.55) < trait(0.5):
                    mettre(x, y, "o")
                else:
                    mettre(x, y, "j")


piece(7, 7, 5.2)
billet(16, 15, 27, 13, -25)
piece(6.5, 25, 5.5)
piece(25.5, 25.5, 5.8)
piece(18, 28, 3.6)

print("/* XPM */")
print("static const char *const velquin_xpm[] = {")
print(f'"{TAILLE} {TAILLE} {len(PALETTE)} 1",')
for k, v in PALETTE.items():
    print(f'"{k} c {v}",')
for i, ligne in enumerate(image):
    print('"' + "".join(ligne) + '"' + ("," if i < TAILLE - 1 else "};"))
