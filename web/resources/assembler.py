#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""velquin.html en un seul fichier : la page d'emscripten, son script mis dedans et son wasm
à côté de lui en base64, dans un gabarit (<template>) que le navigateur ne lit pas comme du code
(le décoder et le compiler ne commence qu'à l'appel, et le script reste petit à analyser). Le
même texte dans un <script> inerte coûte 4 ms de plus à l'analyseur de la page.

  assembler.py page.html script.js module.wasm sortie.html
"""
import base64
import os
import sys


def main():
    page, script, module, sortie = sys.argv[1:5]
    with open(page, encoding="utf-8") as f:
        html = f.read()
    with open(script, encoding="utf-8") as f:
        code = f.read()
    with open(module, "rb") as f:
        wasm = base64.b64encode(f.read()).decode("ascii")
    balise = '<script async type="text/javascript" src="%s"></script>' % os.path.basename(script)
    if html.count(balise) != 1 or "</script" in code.lower():
        sys.exit("assembler.py : %s n'a pas une fois %s, ou son script ne tient pas dans la page"
                 % (page, balise))
    dedans = ('<template id="velquin-wasm">%s</template>\n'
              "<script>%s</script>" % (wasm, code))
    with open(sortie, "w", encoding="utf-8") as f:
        f.write(html.replace(balise, dedans))


main()
