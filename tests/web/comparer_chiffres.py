#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Les mêmes chiffres sur la page et sur le bureau : l'outil chiffres, construit pour la
machine et pour le navigateur (sous node), joue le corpus du fuzzer et des saisies tirées au
hasard (graine fixe) ; leurs sorties doivent être identiques, « illisible », « ambigu » et
« trop grand » compris.

  comparer_chiffres.py chiffres-natif chiffres.js corpus/ [saisies]
"""
import os
import random
import subprocess
import sys
import tempfile

# Ce qu'on tape dans une zone : chiffres, séparateurs, signes, exposants, blancs (insécables
# compris), pour-cent, et quelques lettres.
CARACTERES = "0123456789" * 4 + ",,,...   --++eEE%\t\u00a0\u202fax"
UNITES = ["Année", "Mois", "année", "Mois ", ""]


def texte(hasard):
    n = hasard.choice([0, 1, 2, 3, 4, 5, 6, 8, 10, 14, 20, 30])
    if hasard.random() < 0.85:
        # Surtout des nombres plausibles : c'est là que les arrondis se jouent.
        entier = str(hasard.randrange(0, 10 ** hasard.randrange(1, 13)))
        s = entier + ("," + str(hasard.randrange(0, 10 ** 6)) if hasard.random() < 0.6 else "")
        if hasard.random() < 0.2:
            s = hasard.choice(["-", "+", " ", ""]) + s
        if hasard.random() < 0.2:
            s += hasard.choice(["e3", "e-5", "%", " ", "e400", ".5", "e-320"])
        return s
    return "".join(hasard.choice(CARACTERES) for _ in range(n))


def saisies(nombre, graine=20061021):
    hasard = random.Random(graine)
    lignes = []
    for _ in range(nombre):
        lignes += ["T" + texte(hasard), "M" + texte(hasard), "D" + texte(hasard)]
        if hasard.random() < 0.3:
            lignes.append(hasard.choice(["U", "F"]) + hasard.choice(UNITES))
        lignes.append("C")
    return "\n".join(lignes) + "\n"


def main():
    natif, wasm, corpus = sys.argv[1:4]
    nombre = int(sys.argv[4]) if len(sys.argv) > 4 else 200000
    with tempfile.TemporaryDirectory() as dossier:
        tirees = os.path.join(dossier, "tirees")
        with open(tirees, "w", encoding="utf-8") as f:
            f.write(saisies(nombre))
        fichiers = sorted(os.path.join(corpus, n) for n in os.listdir(corpus)) + [tirees]
        bureau = subprocess.run([natif] + fichiers, check=True, capture_output=True).stdout
        page = subprocess.run(["node", "--no-experimental-fetch", wasm] + fichiers, check=True,
                              capture_output=True).stdout
    b, p = bureau.decode().splitlines(), page.decode().splitlines()
    if len(b) < nombre:
        print("ÉCHEC : %d calculs seulement sur le bureau" % len(b))
        sys.exit(1)
    for i, (x, y) in enumerate(zip(b, p)):
        if x != y:
            print("ÉCHEC au calcul %d : bureau %r, page %r" % (i + 1, x, y))
            sys.exit(1)
    if len(b) != len(p):
        print("ÉCHEC : %d calculs sur le bureau, %d sur la page" % (len(b), len(p)))
        sys.exit(1)
    genres = {"illisible": 0, "ambigu": 0, "trop grand": 0}
    for ligne in b:
        for g in genres:
            genres[g] += g in ligne
    print("ok      %d calculs identiques (dont %s)" % (len(b), ", ".join(
        "%d « %s »" % (n, g) for g, n in genres.items())))


main()
