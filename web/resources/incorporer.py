#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""La coquille de la page et sa feuille de style. Pour le fichier seul, tout dedans : la feuille,
ses images et sa police en URI data: (il s'ouvre hors ligne). Pour la forme hébergée, rien en
ligne, que la politique de sécurité stricte laisse passer : la feuille, les images et la police
sont des fichiers à côté (la police n'est alors chargée que là où elle sert), et le manifeste.

  incorporer.py coquille.html velquin.css sortie.html police.ttf billet.png icone.png page
  incorporer.py coquille.html velquin.css sortie.html police.ttf billet.png icone.png heberge \
      feuille.css
"""
import base64
import os
import sys

MIME = {".ttf": "font/ttf", ".png": "image/png"}


def taille_png(chemin):
    """La largeur et la hauteur de l'en-tête IHDR, que la page donne à la règle de l'image."""
    with open(chemin, "rb") as f:
        debut = f.read(24)
    if debut[:8] != b"\x89PNG\r\n\x1a\n" or debut[12:16] != b"IHDR":
        sys.exit("incorporer.py : %s n'est pas un PNG" % chemin)
    return int.from_bytes(debut[16:20], "big"), int.from_bytes(debut[20:24], "big")


def uri(chemin):
    with open(chemin, "rb") as f:
        donnees = base64.b64encode(f.read()).decode("ascii")
    return "data:%s;base64,%s" % (MIME[chemin[chemin.rfind("."):]], donnees)


# Le wasm demandé dès l'en-tête, en même temps que le script qui le compilera.
HEBERGE = """<link rel="manifest" href="velquin.webmanifest">
<link rel="apple-touch-icon" href="icone-192.png">
<link rel="preload" href="index.wasm" as="fetch" type="application/wasm" crossorigin>"""


# Le fichier seul : son wasm, en base64 dans la page (assembler.py), décodé et compilé d'un coup
# dans le script même, sans fetch ni compilation à part ; la fenêtre est prête plus tôt.
INSTANCIATION = """<script>
var Module = { instantiateWasm: function (imports, recevoir) {
  var base64 = document.getElementById('velquin-wasm').content.textContent, octets;
  if (Uint8Array.fromBase64) {
    octets = Uint8Array.fromBase64(base64);
  } else {
    var texte = atob(base64);
    octets = new Uint8Array(texte.length);
    for (var i = 0; i < texte.length; ++i) octets[i] = texte.charCodeAt(i);
  }
  var instance = new WebAssembly.Instance(new WebAssembly.Module(octets), imports);
  recevoir(instance);
  return instance.exports;
} };
</script>"""


def main():
    coquille, feuille, sortie, police, billet, icone, forme = sys.argv[1:8]
    heberge = forme == "heberge"
    with open(coquille, encoding="utf-8") as f:
        texte = f.read()
    with open(feuille, encoding="utf-8") as f:
        css = f.read()
    if heberge:
        noms = {p: os.path.basename(p) for p in (police, billet, icone)}
        noms[icone] = "icone-32.png"
        css = css.replace("@POLICE@", noms[police]).replace("@ICONE@", noms[icone])
        with open(sys.argv[8], "w", encoding="utf-8") as f:
            f.write(css)
        style = '<link rel="stylesheet" href="velquin.css">'
    else:
        noms = {p: uri(p) for p in (police, billet, icone)}
        css = css.replace("@POLICE@", noms[police]).replace("@ICONE@", noms[icone])
        style = "<style>\n%s</style>" % css
    largeur, hauteur = taille_png(billet)
    texte = (texte.replace("@STYLE@", style).replace("@BILLET@", noms[billet])
             .replace("@BILLET_LARGEUR@", str(largeur)).replace("@BILLET_HAUTEUR@", str(hauteur))
             .replace("@ICONE@", noms[icone]).replace("@HEBERGE@", HEBERGE if heberge else "")
             .replace("@INSTANCIATION@", "" if heberge else INSTANCIATION))
    with open(sortie, "w", encoding="utf-8") as f:
        f.write(texte)


main()
