#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""La page dans firefox sans écran, piloté par WebDriver BiDi (python3-websocket) : au bureau,
la fenêtre garde sa table ; au bureau comme sur un téléphone, aucun texte n'est rogné, A Propos
ouverte. Firefox arrondit autrement que chromium les mesures des polices.

  essai_firefox.py velquin.html tables_web.js
"""
import json
import os
import subprocess
import sys
import tempfile
import time

import websocket

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pilote import Navigateur  # noqa: E402


class Firefox(Navigateur):
    def __init__(self):
        self.dossier = tempfile.mkdtemp(prefix="velquin-firefox-")
        self.processus = subprocess.Popen(
            ["firefox-esr", "--headless", "--no-remote", "--profile", self.dossier,
             "--remote-debugging-port=0", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
            env=dict(os.environ, LANG="fr_FR.UTF-8", MOZ_CRASHREPORTER_DISABLE="1"))
        adresse = None
        limite = time.time() + 60
        # Firefox écrit l'adresse de son serveur BiDi sur sa sortie d'erreur.
        for ligne in self.processus.stderr:
            if "WebDriver BiDi listening on " in ligne:
                adresse = ligne.split("WebDriver BiDi listening on ", 1)[1].strip()
                break
            if time.time() > limite:
                break
        if not adresse:
            self.fermer()
            raise RuntimeError("firefox ne répond pas")
        self.ws = websocket.create_connection(adresse + "/session", timeout=60,
                                              suppress_origin=True)
        self.numero = 0
        self.envoyer("session.new", capabilities={})
        self.contexte = self.envoyer("browsingContext.getTree")["contexts"][0]["context"]

    def envoyer(self, methode, **params):
        self.numero += 1
        self.ws.send(json.dumps({"id": self.numero, "method": methode, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == self.numero:
                if message.get("type") == "error":
                    raise RuntimeError("%s : %s" % (methode, message.get("message")))
                return message["result"]

    def evaluer(self, expression):
        r = self.envoyer("script.evaluate", expression=expression, awaitPromise=True,
                         target={"context": self.contexte})
        if r.get("type") == "exception":
            raise RuntimeError("%s : %s" % (expression, r["exceptionDetails"]["text"]))
        return r["result"].get("value")

    def valeur(self, expression):
        """Une valeur composée, passée par JSON : BiDi décrit chaque objet à sa façon."""
        return json.loads(self.evaluer("JSON.stringify(%s)" % expression))

    def ouvrir(self, url, largeur, hauteur):
        self.envoyer("browsingContext.setViewport", context=self.contexte,
                     viewport={"width": largeur, "height": hauteur})
        self.envoyer("browsingContext.navigate", context=self.contexte, url=url,
                     wait="complete")
        limite = time.time() + 20
        while not self.evaluer("document.body.dataset.pret === '1'"):
            if time.time() > limite:
                raise RuntimeError("la page n'est jamais prête")
            time.sleep(0.05)
        # Deux images de plus : la page s'est redisposée à la taille de la vue.
        self.evaluer("new Promise(function (r) { requestAnimationFrame(function () {"
                     "requestAnimationFrame(function () { r(true); }); }); })")


# Le texte rogné : une ligne (son interligne, centré sur ce que la police occupe) qui sort de
# plus d'un pixel d'un ancêtre qui ne laisse pas déborder, ou de la vue ; et le défilement de
# côté.
MESURER = """(function () {
  var vue = document.documentElement.clientWidth, rognes = [];
  document.querySelectorAll('.fenetre').forEach(function (f) {
    var marcheur = document.createTreeWalker(f, NodeFilter.SHOW_TEXT), n;
    while ((n = marcheur.nextNode())) {
      var e = n.parentElement;
      if (!n.textContent.trim() || e.closest('[hidden], .annonce') ||
          !e.getClientRects().length) continue;
      var interligne = parseFloat(getComputedStyle(e).lineHeight);
      var plage = document.createRange();
      plage.selectNodeContents(n);
      var lignes = Array.prototype.map.call(plage.getClientRects(), function (r) {
        var milieu = (r.top + r.bottom) / 2, demi = (interligne > 0 ? interligne : r.height) / 2;
        return {left: r.left, right: r.right, top: milieu - demi, bottom: milieu + demi};
      });
      var rogne = null;
      for (var a = e; a && a !== document.body && !rogne; a = a.parentElement) {
        var s = getComputedStyle(a);
        if (s.overflowX === 'visible' && s.overflowY === 'visible') continue;
        var b = a.getBoundingClientRect(), g = b.left + a.clientLeft, h = b.top + a.clientTop;
        if (lignes.some(function (t) {
              return t.left < g - 1 || t.right > g + a.clientWidth + 1 || t.top < h - 1 ||
                  t.bottom > h + a.clientHeight + 1;
            })) rogne = a.id || a.className;
      }
      if (!rogne && lignes.some(function (t) { return t.left < -1 || t.right > vue + 1; }))
        rogne = 'la vue';
      if (rogne) rognes.push([e.id, n.textContent.trim().slice(0, 30), rogne]);
    }
  });
  return {cote: document.documentElement.scrollWidth - vue, rognes: rognes};
})()"""


def main():
    page, tables_js = sys.argv[1:3]
    tables = json.loads(subprocess.run(["node", "--no-experimental-fetch", tables_js],
                                       check=True, capture_output=True, text=True).stdout)
    url = "file://" + os.path.abspath(page)
    echecs = []
    with Firefox() as f:
        for nom, largeur, hauteur in (("bureau 1280", 1280, 800), ("téléphone 390", 390, 844)):
            f.ouvrir(url, largeur, hauteur)
            if largeur >= 720:
                client = f.valeur("(function (r) { return [Math.round(r.width), "
                                   "Math.round(r.height)]; })(document.getElementById("
                                   "'Form1_Client').getBoundingClientRect())")
                if client != tables["Form1"]["client"]:
                    echecs.append("%s : zone client %r au lieu de celle de la table %r" % (
                        nom, client, tables["Form1"]["client"]))
            f.evaluer("document.getElementById('Form1_Command2').click(), true")
            f.evaluer("new Promise(function (r) { requestAnimationFrame(function () {"
                      "requestAnimationFrame(function () { r(true); }); }); })")
            if not f.evaluer("!!document.getElementById('About')"):
                echecs.append(nom + " : A Propos ne s'ouvre pas")
            m = f.valeur(MESURER)
            if m["cote"] > 0:
                echecs.append("%s : %d pixels de défilement de côté" % (nom, m["cote"]))
            if m["rognes"]:
                echecs.append("%s : texte rogné %s" % (nom, m["rognes"][:4]))
    for e in echecs:
        print("ÉCHEC   " + e)
    if not echecs:
        print("ok      firefox, 1280 et 390 pixels")
    sys.exit(1 if echecs else 0)


if __name__ == "__main__":
    main()
