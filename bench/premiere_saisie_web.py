#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""La première saisie possible, à chaque chargement neuf (sans cache HTTP ni service worker),
contre une page statique faite de la page même : le balisage que Velquin écrit, la même
feuille et les mêmes octets (ses scripts gardés inertes, le script et le wasm de la forme
hébergée téléchargés sans s'exécuter). Les quatre en alternance, chacune dans un processus
neuf du navigateur, trois passages.

  premiere_saisie_web.py velquin.html velquin-web/ [tours]
"""
import functools
import http.server
import os
import re
import shutil
import statistics
import sys
import tempfile
import threading

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "tests", "web"))
from pilote import Chromium  # noqa: E402

# Velquin est prête à la frappe quand elle marque son corps (data-pret) ; la page statique à son
# chargement, ce qu'elle télécharge compris. L'heure de la peinture qui suit.
GUETTEUR = """
window.__velquin = {};
function __peinte() {
  __velquin.pret = performance.now();
  requestAnimationFrame(function () {
    setTimeout(function () { __velquin.peint = performance.now(); }, 0);
  });
}
new MutationObserver(function (_, o) {
  if (!document.body || document.body.dataset.pret !== '1') return;
  o.disconnect();
  __peinte();
}).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-pret'] });
addEventListener('load', function () {
  if ('statique' in document.documentElement.dataset) __peinte();
});
"""


class Silencieux(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *_):
        pass


def balisage(c, url):
    """Les fenêtres telles que Velquin les a écrites, leur style posé en attribut."""
    c.ouvrir(url)
    return c.evaluer("document.getElementById('bureau').innerHTML")


def statique(html, fenetres, inerte):
    """La page, ses scripts rendus inertes (mêmes octets), le bureau déjà rempli."""
    html = html.replace("<html ", "<html data-statique ", 1)
    html = re.sub(r"<script\b([^>]*)>(.*?)</script>", inerte, html, flags=re.S)
    return html.replace('></main>', '>%s</main>' % fenetres, 1)


def prete(c, url):
    c.envoyer("Page.navigate", url=url)
    c.attendre("window.__velquin && window.__velquin.peint")
    return c.evaluer("__velquin.peint")


def passage(c, urls, tours):
    mesures = {nom: [] for nom in urls}
    for nom, url in urls.items():  # le premier réchauffe le disque et chromium
        prete(c, url)
    for _ in range(tours):
        for nom, url in urls.items():
            c.envoyer("Network.clearBrowserCache")
            mesures[nom].append(prete(c, url))
    return {nom: statistics.median(m) for nom, m in mesures.items()}


def main():
    page, heberge = (os.path.abspath(a) for a in sys.argv[1:3])
    tours = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    with tempfile.TemporaryDirectory() as dossier, Chromium(1400, 1000) as c:
        c.envoyer("Network.setCacheDisabled", cacheDisabled=True)
        c.envoyer("Network.setBypassServiceWorker", bypass=True)
        c.envoyer("Page.addScriptToEvaluateOnNewDocument", source=GUETTEUR)
        # Le fichier seul : ses scripts dans des gabarits, comme son wasm.
        with open(page, encoding="utf-8") as f:
            html = f.read()
        fichier = os.path.join(dossier, "statique.html")
        with open(fichier, "w", encoding="utf-8") as f:
            f.write(statique(html, balisage(c, "file://" + page),
                             lambda m: "<template%s>%s</template>" % (m.group(1), m.group(2))))
        # La forme hébergée, servie : le script et le wasm préchargés sans s'exécuter.
        copie = os.path.join(dossier, "heberge")
        shutil.copytree(heberge, copie)
        serveur = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Silencieux, directory=copie))
        threading.Thread(target=serveur.serve_forever, daemon=True).start()
        racine = "http://127.0.0.1:%d/" % serveur.server_address[1]
        with open(os.path.join(copie, "index.html"), encoding="utf-8") as f:
            index = f.read()
        fenetres = balisage(c, racine + "index.html")
        with open(os.path.join(copie, "statique.html"), "w", encoding="utf-8") as f:
            f.write(statique(index, fenetres, lambda m: (
                '<link rel="preload" as="script" href="index.js">'
                '<link rel="preload" as="fetch" href="index.wasm" crossorigin>')))
        try:
            # Chaque chargement suit une page d'un autre site (file:// puis http://) : chromium
            # l'ouvre dans un processus neuf, comme un onglet neuf. À la suite d'une page du même
            # site, il garde le processus chaud : la page statique, chargée juste après Velquin,
            # était mesurée ainsi, Velquin jamais.
            urls = {"velquin.html": "file://" + page, "velquin-web/": racine + "index.html",
                    "statique": "file://" + fichier,
                    "velquin-web/ statique": racine + "statique.html"}
            for n in range(3):
                m = passage(c, urls, tours)
                print("passage %d, médianes de %d chargements neufs alternés :" % (n + 1, tours))
                print("  velquin.html %.1f ms, sa page statique %.1f ms : %.2f fois" % (
                    m["velquin.html"], m["statique"], m["velquin.html"] / m["statique"]))
                print("  velquin-web/ %.1f ms, sa page statique %.1f ms : %.2f fois" % (
                    m["velquin-web/"], m["velquin-web/ statique"],
                    m["velquin-web/"] / m["velquin-web/ statique"]))
        finally:
            serveur.shutdown()
            serveur.server_close()


main()
