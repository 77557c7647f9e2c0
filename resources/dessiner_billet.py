#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Dessine l'image de la fenêtre A Propos : les deux faces d'un billet, l'une au-dessus de
l'autre, 140 x 149 pixels, en PNG avec un intervalle transparent. Bibliothèque standard seule.

À relancer après un changement :  python3 resources/dessiner_billet.py resources/billet.png
"""
import math
import struct
import sys
import zlib

LARGEUR, HAUTEUR = 140, 149
FACE = 72  # hauteur d'une face ; 72 + 5 + 72 = 149
ECHANTILLONS = 4  # 4 x 4 échantillons par pixel adoucissent les bords


def couleur(texte):
    return tuple(int(texte[i:i + 2], 16) for i in (1, 3, 5))


def melange(a, b, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(x + (y - x) * t for x, y in zip(a, b))


BORD = couleur("#1E4D2E")
CADRE_CLAIR = couleur("#CFE6C0")
CADRE_FONCE = couleur("#5E9B62")
FOND_A, FOND_B = couleur("#E4F0D2"), couleur("#A9D39B")
ENCRE = couleur("#245C36")
MEDAILLON = couleur("#F3F8E8")
NUMERO = couleur("#B0302A")
VERSO_A, VERSO_B = couleur("#CFE7DF"), couleur("#86BFB0")
VERSO_ENCRE = couleur("#245E58")
EAU = couleur("#5C9E98")


def dans_ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def anneau(x, y, cx, cy, rx, ry, epaisseur):
    d = math.hypot((x - cx) / rx, (y - cy) / ry)
    return abs(d - 1) * min(rx, ry) <= epaisseur / 2


def chiffre(x, y, c, gauche, haut, hauteur, trait):
    """Les chiffres de la valeur, tracés en traits : « 1 » est une barre à drapeau, « 0 » un anneau."""
    largeur = hauteur * 0.62
    if c == "1":
        milieu = gauche + largeur * 0.55
        if abs(x - milieu) <= trait / 2 and haut <= y <= haut + hauteur:
            return True
        # le drapeau, du haut de la barre vers le bas à gauche
        t = (y - haut) / (hauteur * 0.3)
        return 0 <= t <= 1 and abs(x - (milieu - t * largeur * 0.4)) <= trait / 2
    if c == "0":
        return anneau(x, y, gauche + largeur / 2, haut + hauteur / 2, largeur / 2 - trait / 2,
                      hauteur / 2 - trait / 2, trait)
    return False


def valeur(x, y, gauche, haut, hauteur, trait):
    pas = hauteur * 0.62 + trait * 0.9
    return any(chiffre(x, y, c, gauche + i * pas, haut, hauteur, trait) for i, c in enumerate("100"))


def cadre(x, y):
    """Commun aux deux faces : contour arrondi, puis un cadre guilloché. None à l'intérieur."""
    r = 4.0
    qx, qy = min(max(x, r), LARGEUR - r), min(max(y, r), FACE - r)
    if math.hypot(x - qx, y - qy) > r:
        return (0, 0, 0, 0)
    if math.hypot(x - qx, y - qy) > r - 1.3 or x < 1.3 or y < 1.3 or x > LARGEUR - 1.3 or y > FACE - 1.3:
        return BORD + (255,)
    if x < 6 or y < 6 or x > LARGEUR - 6 or y > FACE - 6:
        onde = (x + y + 2.2 * math.sin((x - y) / 2.1)) % 3.0
        return (CADRE_FONCE if onde < 1.0 else CADRE_CLAIR) + (255,)
    return None


def recto(x, y):
    bord = cadre(x, y)
    if bord is not None:
        return bord
    fond = melange(FOND_A, FOND_B, (x - 6) / (LARGEUR - 12))
    if abs(((y + 3 * math.sin(x / 7)) % 4.0) - 2) < 0.25:
        fond = melange(fond, ENCRE, 0.25)
    # médaillon avec un profil tourné vers la droite
    if anneau(x, y, 38, 36, 22, 26, 2.2):
        return ENCRE + (255,)
    if dans_ellipse(x, y, 38, 36, 21, 25):
        tete = dans_ellipse(x, y, 40, 29, 9.5, 11.5) or dans_ellipse(x, y, 49, 31, 2.5, 2.0)
        cou = 32 <= x <= 44 and 36 <= y <= 50
        buste = dans_ellipse(x, y, 37, 62, 18, 12)
        if tete or cou or buste:
            return ENCRE + (255,)
        return melange(MEDAILLON, FOND_A, ((x - 38) ** 2 + (y - 36) ** 2) / 700) + (255,)
    if valeur(x, y, 80, 10, 22, 4.2):
        return ENCRE + (255,)
    # deux lignes de microtexte, une petite valeur et un numéro de série
    if 68 <= x <= 132 and (41 <= y <= 43 or 47 <= y <= 49) and (x * 1.7) % 3.2 < 2.2:
        return melange(ENCRE, fond, 0.3) + (255,)
    if valeur(x, y, 112, 54, 9, 1.8):
        return ENCRE + (255,)
    if 68 <= x <= 104 and 57 <= y <= 61 and (x - 68) % 4 < 2.6:
        return NUMERO + (255,)
    return fond + (255,)


def rosace(x, y, cx, cy):
    """Huit cercles autour d'un centre, la fleur classique du guilloché."""
    for k in range(8):
        a = k * math.pi / 4
        if abs(math.hypot(x - cx - 5 * math.cos(a), y - cy - 5 * math.sin(a)) - 5) < 0.45:
            return True
    return abs(math.hypot(x - cx, y - cy) - 10.5) < 0.6


def verso(x, y):
    bord = cadre(x, y)
    if bord is not None:
        return bord
    fond = melange(VERSO_A, VERSO_B, (y - 6) / (FACE - 12))
    if abs(((x + 3 * math.sin(y / 5)) % 5.0) - 2.5) < 0.25:
        fond = melange(fond, VERSO_ENCRE, 0.2)
    if valeur(x, y, 12, 10, 20, 3.8):
        return VERSO_ENCRE + (255,)
    if rosace(x, y, 114, 19):
        return VERSO_ENCRE + (255,)
    # un pont à trois arches sur l'eau
    if 14 <= x <= 126:
        if 38 <= y <= 42:
            return VERSO_ENCRE + (255,)
        if 42 < y <= 58 and not any(dans_ellipse(x, y, cx, 60, 14, 15) for cx in (36, 70, 104)):
            return melange(VERSO_ENCRE, fond, 0.15) + (255,)
        if 34 <= y < 38 and (x - 14) % 6 < 1.4:
            return VERSO_ENCRE + (255,)
    if y > 58 and abs(((y + 1.2 * math.sin(x / 3)) % 3.0) - 1.5) < 0.4:
        return EAU + (255,)
    return fond + (255,)


def pixel(px, py):
    somme = [0.0, 0.0, 0.0, 0.0]
    for i in range(ECHANTILLONS):
        for j in range(ECHANTILLONS):
            x = px + (i + 0.5) / ECHANTILLONS
            y = py + (j + 0.5) / ECHANTILLONS
            if y < FACE:
                r, g, b, a = recto(x, y)
            elif y >= HAUTEUR - FACE:
                r, g, b, a = verso(x, y - (HAUTEUR - FACE))
            else:
                r, g, b, a = 0, 0, 0, 0
            somme[0] += r * a
            somme[1] += g * a
            somme[2] += b * a
            somme[3] += a
    n = ECHANTILLONS * ECHANTILLONS
    if somme[3] == 0:
        return bytes(4)
    return bytes([round(somme[0] / somme[3]), round(somme[1] / somme[3]),
                  round(somme[2] / somme[3]), round(somme[3] / n)])


def png(largeur, hauteur, lignes):
    def morceau(genre, donnees):
        return (struct.pack(">I", len(donnees)) + genre + donnees
                + struct.pack(">I", zlib.crc32(genre + donnees) & 0xFFFFFFFF))

    brut = b"".join(b"\0" + ligne for ligne in lignes)
    return (b"\x89PNG\r\n\x1a\n"
            + morceau(b"IHDR", struct.pack(">IIBBBBB", largeur, hauteur, 8, 6, 0, 0, 0))
            + morceau(b"IDAT", zlib.compress(brut, 9))
            + morceau(b"IEND", b""))


lignes = [b"".join(pixel(x, y) for x in range(LARGEUR)) for y in range(HAUTEUR)]
with open(sys.argv[1], "wb") as sortie:
    sortie.write(png(LARGEUR, HAUTEUR, lignes))
