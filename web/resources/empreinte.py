#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Le service worker de la forme hébergée, une fois ses fichiers en place : l'empreinte SHA-256
de chacun, et celle de l'ensemble pour nommer le cache. Une construction nouvelle, même de
version égale, a un autre cache, et le navigateur l'installe.

  empreinte.py sw.js dossier version
"""
import hashlib
import json
import os
import sys


def main():
    modele, dossier, version = sys.argv[1:4]
    empreintes = {}
    for nom in sorted(os.listdir(dossier)):
        chemin = os.path.join(dossier, nom)
        if nom == "sw.js" or not os.path.isfile(chemin):
            continue
        with open(chemin, "rb") as f:
            empreintes[nom] = hashlib.sha256(f.read()).hexdigest()
    ensemble = hashlib.sha256(json.dumps(empreintes, sort_keys=True).encode()).hexdigest()
    with open(modele, encoding="utf-8") as f:
        texte = f.read()
    texte = (texte.replace("@VERSION@", version)
             .replace("@EMPREINTES@", json.dumps(empreintes, indent=2, sort_keys=True))
             .replace("@EMPREINTE@", version + " " + ensemble[:16]))
    with open(os.path.join(dossier, "sw.js"), "w", encoding="utf-8") as f:
        f.write(texte)


main()
