#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Lighthouse sur la forme hébergée, servie sur 127.0.0.1 sous la politique de sécurité
stricte, par le serveur de python : sans compression (le poids compté est celui des fichiers
bruts). Téléphone, puis bureau. Lighthouse vient de npm : sh outils/dependances.sh --phare.

  phare_web.py velquin-web/ [lighthouse]
"""
import json
import os
import subprocess
import sys
import tempfile

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "tests", "web"))
from essai_heberge import Hebergement  # noqa: E402

PHARE = os.path.join(ICI, "..", "build", "npm", "node_modules", ".bin", "lighthouse")


def main():
    dossier = os.path.abspath(sys.argv[1])
    phare = sys.argv[2] if len(sys.argv) > 2 else PHARE
    hebergement = Hebergement(dossier)
    try:
        for forme, options in (("téléphone", []), ("bureau", ["--preset=desktop"])):
            with tempfile.NamedTemporaryFile(suffix=".json") as sortie:
                subprocess.run([phare, hebergement.url + "index.html", *options, "--quiet",
                                "--chrome-flags=--headless --no-sandbox", "--output=json",
                                "--output-path=" + sortie.name], check=True,
                               env=dict(os.environ, CHROME_PATH="/usr/bin/chromium"))
                rapport = json.load(open(sortie.name))
            notes = {nom: round(c["score"] * 100) for nom, c in rapport["categories"].items()
                     if c["score"] is not None}
            print("%s, sans compression : %s" % (forme, ", ".join(
                "%s %d" % (n, v) for n, v in notes.items())))
            for nom, c in rapport["categories"].items():
                for ref in c["auditRefs"]:
                    audit = rapport["audits"][ref["id"]]
                    if ref["weight"] > 0 and audit["score"] is not None and audit["score"] < 1:
                        print("  %s : %s %.2f %s" % (nom, ref["id"], audit["score"],
                                                    audit.get("displayValue", "")))
    finally:
        hebergement.fermer()


main()
