#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""La coquille de la page, ses images et sa police incorporées en URI data: (un seul fichier,
qui s'ouvre hors ligne), et pour la forme hébergée le manifeste et le service worker.

  incorporer.py coquille.html sortie.html police.ttf billet.png icone.png [heberge]
"""
import base64
import sys

MIME = {".ttf": "font/ttf", ".png": "image/png"}


def uri(chemin):
    with open(chemin, "rb") as f:
        donnees = base64.b64encode(f.read()).decode("ascii")
    return "data:%s;base64,%s" % (MIME[chemin[chemin.rfind("."):]], donnees)


HEBERGE = """<link rel="manifest" href="velquin.webmanifest">
<link rel="apple-touch-icon" href="icone-192.png">
<script>if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');</script>"""


# Le fichier seul : son wasm, incorporé en URI data:, décodé et compilé d'un coup dans le script
# même, plutôt que par un fetch de cette URI puis une compilation à part ; la fenêtre est prête
# plus tôt.
INSTANCIATION = """<script>
var Module = { instantiateWasm: function (imports, recevoir) {
  var base64 = wasmBinaryFile.slice(wasmBinaryFile.indexOf(',') + 1), octets;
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
    coquille, sortie, police, billet, icone = sys.argv[1:6]
    heberge = len(sys.argv) > 6 and sys.argv[6] == "heberge"
    with open(coquille, encoding="utf-8") as f:
        texte = f.read()
    texte = (texte.replace("@POLICE@", uri(police)).replace("@BILLET@", uri(billet))
             .replace("@ICONE@", uri(icone)).replace("@HEBERGE@", HEBERGE if heberge else "")
             .replace("@INSTANCIATION@", "" if heberge else INSTANCIATION))
    with open(sortie, "w", encoding="utf-8") as f:
        f.write(texte)


main()
