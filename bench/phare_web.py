#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Lighthouse sur la forme hébergée, servie sur 127.0.0.1 sous la politique de sécurité
stricte, par le serveur de python : sans compression (le poids compté est celui des fichiers
bruts). Téléphone, puis bureau. Puis axe-core, qu'il emporte, sur le fichier seul et la forme
hébergée, à 360 et 1280 pixels, clair et sombre, A Propos fermée et ouverte. Lighthouse vient
de npm : sh outils/dependances.sh --phare.

  phare_web.py velquin-web/ velquin.html
"""
import json
import os
import subprocess
import sys
import tempfile

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "tests", "web"))
from essai_heberge import Hebergement  # noqa: E402
from essai_page import Page  # noqa: E402
from pilote import Chromium  # noqa: E402

NPM = os.path.join(ICI, "..", "build", "npm", "node_modules")
PHARE = os.path.join(NPM, ".bin", "lighthouse")


def axe(urls):
    with open(os.path.join(NPM, "axe-core", "axe.min.js")) as f:
        source = f.read()
    with Chromium(1400, 1000) as c:
        for nom, url in urls.items():
            for largeur, mobile in ((360, True), (1280, False)):
                for sombre in (False, True):
                    for apropos in (False, True):
                        c.vue(largeur, 800, mobile=mobile, echelle=2 if mobile else 1)
                        c.sombre(sombre)
                        p = Page(c, url, None)
                        p.ouvrir()
                        if apropos:
                            p.cliquer("Form1_Command2")
                        c.evaluer(source + ";true")
                        remarques = c.evaluer(
                            "axe.run(document).then(function (r) { return r.violations.map("
                            "function (v) { return v.id + ' (' + v.nodes.length + ')'; }); })")
                        print("axe-core, %s, %d pixels, %s, A Propos %s : %s" % (
                            nom, largeur, "sombre" if sombre else "clair",
                            "ouverte" if apropos else "fermée",
                            ", ".join(remarques) or "aucune remarque"))


def main():
    dossier, page = (os.path.abspath(a) for a in sys.argv[1:3])
    phare = PHARE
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
        axe({"velquin.html": "file://" + page, "velquin-web/": hebergement.url + "index.html"})
    finally:
        hebergement.fermer()


main()
