#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""La forme hébergée, velquin-web/, servie sur 127.0.0.1 : installable (aucune erreur
d'installabilité), puis rechargée hors ligne, le serveur arrêté, et toujours juste.

  essai_heberge.py velquin-web/
"""
import functools
import http.server
import os
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from essai_page import COUT, EMPRUNT, Echec, Page, egal, verifier  # noqa: E402
from pilote import Chromium  # noqa: E402


class Silencieux(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript"}

    def log_message(self, *_):
        pass


def essai(c, dossier):
    serveur = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(Silencieux, directory=dossier))
    fil = threading.Thread(target=serveur.serve_forever, daemon=True)
    fil.start()
    url = "http://127.0.0.1:%d/index.html" % serveur.server_address[1]
    p = Page(c, url, None)
    try:
        p.ouvrir()
        pret = c.evaluer("Promise.race([navigator.serviceWorker.ready.then(function () {"
                         "return true; }), new Promise(function (r) { setTimeout(r, 10000, false);"
                         "})])")
        egal(pret, True, "service worker installé")
        c.attendre("!!navigator.serviceWorker.controller")
        erreurs = c.envoyer("Page.getInstallabilityErrors")["installabilityErrors"]
        egal(erreurs, [], "erreurs d'installabilité")
        manifeste = c.envoyer("Page.getAppManifest")
        verifier(not manifeste.get("errors"), "manifeste : %s" % manifeste.get("errors"))
    finally:
        serveur.shutdown()
        serveur.server_close()
    # Plus de serveur ni de réseau : tout vient du cache du service worker.
    c.envoyer("Network.emulateNetworkConditions", offline=True, latency=0,
              downloadThroughput=-1, uploadThroughput=-1)
    c.envoyer("Page.reload", ignoreCache=False)
    c.attendre("document.readyState === 'complete' && document.body && "
               "document.body.dataset.pret === '1'")
    p.exemple()
    p.calculer()
    egal(p.resultats(), (EMPRUNT, COUT), "l'exemple hors ligne")


def main():
    dossier = os.path.abspath(sys.argv[1])
    with Chromium() as c:
        try:
            essai(c, dossier)
        except Echec as e:
            print("ÉCHEC   forme hébergée : %s" % e)
            sys.exit(1)
    print("ok      forme hébergée installable et hors ligne")


main()
