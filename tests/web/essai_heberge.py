#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""La forme hébergée, velquin-web/, servie sur 127.0.0.1 sous une politique de sécurité stricte :
la page s'y dessine sans une seule violation, installable, rechargée hors ligne et toujours
juste. Puis une construction nouvelle, déposée sur un hébergement dont les fichiers se gardent
au cache HTTP (Last-Modified ancien, sans Cache-Control) : elle arrive en deux chargements, ses
fichiers ensemble, et le cache d'une autre application du même hébergement reste.

  essai_heberge.py velquin-web/ empreinte.py sw.js version
"""
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from essai_page import COUT, EMPRUNT, Echec, Page, egal, seulement_dejavu, verifier  # noqa: E402
from pilote import Chromium, decoder_png  # noqa: E402

POLITIQUE = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'"


class Serveur(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript"}

    def end_headers(self):
        if POLITIQUE:
            self.send_header("Content-Security-Policy", POLITIQUE)
        super().end_headers()

    def log_message(self, *_):
        pass


class Hebergement:
    def __init__(self, dossier):
        self.serveur = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Serveur, directory=dossier))
        threading.Thread(target=self.serveur.serve_forever, daemon=True).start()
        self.url = "http://127.0.0.1:%d/" % self.serveur.server_address[1]

    def fermer(self):
        self.serveur.shutdown()
        self.serveur.server_close()


# Les violations de la politique, relevées avant tout script de la page.
RELEVER = ("window.violations = []; document.addEventListener('securitypolicyviolation',"
           "function (e) { violations.push(e.violatedDirective + ' ' + e.blockedURI); });")


# Ce que fait le navigateur d'un service worker nouveau vu au chargement : l'installer, puis
# l'activer ; rien pendant cinq secondes, il n'y en a pas.
ATTENDRE_INSTALLATION = """navigator.serviceWorker.getRegistration().then(function (r) {
  return new Promise(function (fini) {
    function suivre() {
      var w = r.installing || r.waiting;
      if (!w) return;
      w.addEventListener('statechange', function () {
        if (w.state === 'activated' || w.state === 'redundant') fini(w.state);
      });
    }
    suivre();
    r.addEventListener('updatefound', suivre);
    setTimeout(fini, 5000, 'rien');
  });
})"""


def pret(c):
    c.attendre("document.readyState === 'complete' && document.body && "
               "document.body.dataset.pret === '1'")


def essai_installable(c, dossier):
    hebergement = Hebergement(dossier)
    p = Page(c, hebergement.url + "index.html", None)
    try:
        p.ouvrir()
        egal(c.evaluer("violations"), [], "violations de la politique")
        # Le style posé par le CSSOM : la fenêtre a sa taille de table.
        egal(c.evaluer("Math.round(document.getElementById('Form1_Client')"
                       ".getBoundingClientRect().width)"), 700, "largeur de la fenêtre")
        p.exemple()
        p.calculer()
        egal(p.resultats(), (EMPRUNT, COUT), "l'exemple sous la politique")
        p.cliquer("Form1_Command2")
        egal(p.ouverte("About"), 1, "A Propos sous la politique")
        egal(c.evaluer("violations"), [], "violations de la politique")
        actif = c.evaluer("Promise.race([navigator.serviceWorker.ready.then(function () {"
                          "return true; }), new Promise(function (r) { setTimeout(r, 10000, "
                          "false); })])")
        egal(actif, True, "service worker installé")
        c.attendre("!!navigator.serviceWorker.controller")
        erreurs = c.envoyer("Page.getInstallabilityErrors")["installabilityErrors"]
        egal(erreurs, [], "erreurs d'installabilité")
        manifeste = c.envoyer("Page.getAppManifest")
        verifier(not manifeste.get("errors"), "manifeste : %s" % manifeste.get("errors"))
        icone_masquable(dossier, json.loads(manifeste["data"]))
        # Arial ou Liberation sur cette machine : la police de la page ne sert pas, et ne se
        # télécharge pas, ni par la page ni par le service worker.
        egal(c.evaluer(POLICE_PRISE), False, "police téléchargée")
    finally:
        hebergement.fermer()
    # Plus de serveur ni de réseau : tout vient du cache du service worker.
    c.envoyer("Network.emulateNetworkConditions", offline=True, latency=0,
              downloadThroughput=-1, uploadThroughput=-1)
    try:
        c.envoyer("Page.reload", ignoreCache=False)
        pret(c)
        p.exemple()
        p.calculer()
        egal(p.resultats(), (EMPRUNT, COUT), "l'exemple hors ligne")
    finally:
        c.envoyer("Network.emulateNetworkConditions", offline=False, latency=0,
                  downloadThroughput=-1, uploadThroughput=-1)


POLICE_PRISE = """Promise.all([
  performance.getEntriesByType('resource').some(function (e) {
    return /VelquinSans/.test(e.name); }),
  caches.keys().then(function (noms) { return Promise.all(noms.map(function (n) {
    return caches.open(n).then(function (c) { return c.keys(); }); })); })
    .then(function (l) { return [].concat.apply([], l).some(function (r) {
      return /VelquinSans/.test(r.url); }); })
]).then(function (v) { return v[0] || v[1]; })"""


def icone_masquable(dossier, manifeste):
    """Une icône « maskable » : opaque, et le dessin dans le disque central de 80 %."""
    icones = [i for i in manifeste["icons"] if "maskable" in i.get("purpose", "").split()]
    verifier(icones, "aucune icône masquable")
    with open(os.path.join(dossier, icones[0]["src"]), "rb") as f:
        largeur, hauteur, pixels = decoder_png(f.read(), alpha=True)
    fond = pixels[0][0]
    egal(fond[3], 255, "fond de l'icône masquable")
    for y, ligne in enumerate(pixels):
        for x, p in enumerate(ligne):
            dehors = (x + 0.5 - largeur / 2) ** 2 + (y + 0.5 - hauteur / 2) ** 2 > \
                (0.4 * largeur) ** 2
            verifier(p[3] == 255, "icône masquable transparente en %d, %d" % (x, y))
            verifier(not dehors or p == fond, "dessin hors de la zone sûre en %d, %d" % (x, y))


def essai_sans_police(c, dossier):
    """Sans Arial ni Liberation, la forme hébergée prend sa police et la peint."""
    hebergement = Hebergement(dossier)
    try:
        p = Page(c, hebergement.url + "index.html", None)
        p.ouvrir()
        c.evaluer("document.fonts.ready.then(function () { return true; })")
        egal(c.evaluer(POLICE_PRISE), True, "police téléchargée")
        c.envoyer("DOM.enable")
        c.envoyer("CSS.enable")
        racine = c.envoyer("DOM.getDocument")["root"]["nodeId"]
        noeud = c.envoyer("DOM.querySelector", nodeId=racine, selector="#Form1_Label2")
        polices = c.envoyer("CSS.getPlatformFontsForNode", nodeId=noeud["nodeId"])
        egal(sorted({f["familyName"] for f in polices["fonts"]}), ["Velquin Sans"],
             "police peinte")
        egal(c.evaluer("violations"), [], "violations de la politique")
    finally:
        hebergement.fermer()


def reconstruire(dossier, generateur):
    """Une autre construction de même version : le script, la page et le wasm changent (une
    section personnalisée, que WebAssembly ignore), puis le service worker est refait comme le
    fait la construction."""
    with open(os.path.join(dossier, "index.js"), "a") as f:
        f.write("\nglobalThis.VelquinConstruction = 'B';\n")
    with open(os.path.join(dossier, "index.html"), "a") as f:
        f.write("<!-- construction B -->\n")
    with open(os.path.join(dossier, "index.wasm"), "ab") as f:
        f.write(b"\x00\x04\x01BBB")
    subprocess.run(generateur(dossier), check=True)


def essai_mise_a_jour(c, source, generateur):
    with tempfile.TemporaryDirectory() as dossier:
        shutil.copytree(source, dossier, dirs_exist_ok=True)
        with open(os.path.join(dossier, "voisin.html"), "w") as f:
            f.write("<!doctype html><title>voisin</title>\n")
        # Des fichiers vieux d'un an : le navigateur les garde sans les redemander.
        vieux = time.time() - 365 * 86400
        for nom in os.listdir(dossier):
            os.utime(os.path.join(dossier, nom), (vieux, vieux))
        hebergement = Hebergement(dossier)
        try:
            c.envoyer("Page.navigate", url=hebergement.url + "voisin.html")
            c.attendre("document.readyState === 'complete'")
            c.evaluer("caches.open('voisin').then(function (c) {"
                      "return c.put('voisin', new Response('à garder')); })")
            p = Page(c, hebergement.url + "index.html", None)
            # Installé à la première visite ; la page chargée ensuite est la sienne.
            p.ouvrir()
            c.evaluer("navigator.serviceWorker.ready.then(function () { return true; })")
            p.ouvrir()
            c.attendre("!!navigator.serviceWorker.controller", 15)
            egal(c.evaluer("caches.has('voisin')"), True, "le cache du voisin")
            reconstruire(dossier, generateur)
            # Premier chargement : l'ancienne page, et le navigateur voit le service worker
            # nouveau ; le temps qu'il s'installe, puis le second.
            p.ouvrir()
            c.evaluer(ATTENDRE_INSTALLATION)
            p.ouvrir()
            egal(c.evaluer("globalThis.VelquinConstruction || 'A'"), "B",
                 "script au second chargement")
            egal(c.evaluer("fetch('index.html').then(function (r) { return r.text(); })"
                           ".then(function (t) { return t.indexOf('construction B') >= 0; })"),
                 True, "page au second chargement")
            egal(c.evaluer("fetch('index.wasm').then(function (r) { return r.arrayBuffer(); })"
                           ".then(function (b) { var o = new Uint8Array(b);"
                           "return String.fromCharCode(o[o.length - 3], o[o.length - 2],"
                           "o[o.length - 1]); })"), "BBB", "wasm de la même construction")
            egal(c.evaluer("caches.has('voisin')"), True, "le cache du voisin après la mise à jour")
            p.exemple()
            p.calculer()
            egal(p.resultats(), (EMPRUNT, COUT), "l'exemple après la mise à jour")
        finally:
            hebergement.fermer()


def main():
    dossier, empreinte, modele, version = sys.argv[1:5]
    dossier = os.path.abspath(dossier)

    def generateur(cible):
        return [sys.executable, empreinte, modele, cible, version]
    echecs = 0
    provisoire = tempfile.mkdtemp(prefix="velquin-polices-")
    for nom, essai, environnement in (
            ("forme hébergée installable, hors ligne, sous la politique stricte",
             lambda c: essai_installable(c, dossier), None),
            ("police prise et peinte là où elle sert", lambda c: essai_sans_police(c, dossier),
             seulement_dejavu(provisoire)),
            ("construction nouvelle en deux chargements",
             lambda c: essai_mise_a_jour(c, dossier, generateur), None)):
        with Chromium(environnement=environnement) as c:
            c.envoyer("Page.addScriptToEvaluateOnNewDocument", source=RELEVER)
            try:
                essai(c)
                print("ok      " + nom)
            except (Echec, RuntimeError) as e:
                echecs += 1
                print("ÉCHEC   %s : %s ; violations : %s" % (
                    nom, e, c.evaluer("window.violations && violations.slice(0, 4)")))
    shutil.rmtree(provisoire, ignore_errors=True)
    sys.exit(1 if echecs else 0)


if __name__ == "__main__":
    main()
