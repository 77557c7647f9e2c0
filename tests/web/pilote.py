# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Chromium sans écran, piloté par le protocole DevTools (python3-websocket) : la page
ouverte, des touches, des clics, des captures décodées par zlib. Pour les essais, la capture du
README et les mesures de bench/."""
import base64
import json
import os
import shutil
import struct
import subprocess
import tempfile
import time
import urllib.request
import zlib

import websocket


class Navigateur:
    """Ce que partagent les navigateurs pilotés : self.ws, self.processus et self.dossier, son
    profil, posés par la classe qui le lance ; fermé en sortant du bloc with."""

    def fermer(self):
        try:
            self.ws.close()
        except Exception:
            pass
        self.processus.terminate()
        try:
            self.processus.wait(10)
        except subprocess.TimeoutExpired:
            self.processus.kill()
            self.processus.wait()
        shutil.rmtree(self.dossier, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.fermer()


class Chromium(Navigateur):
    def __init__(self, largeur=1024, hauteur=768, environnement=None, preferences=None):
        """preferences : celles du profil, écrites avant le lancement (une taille minimale de
        police : {"webkit": {"webprefs": {"minimum_font_size": 24}}})."""
        self.dossier = tempfile.mkdtemp(prefix="velquin-chromium-")
        if preferences:
            os.makedirs(os.path.join(self.dossier, "Default"))
            with open(os.path.join(self.dossier, "Default", "Preferences"), "w") as f:
                json.dump(preferences, f)
        options = ["--headless", "--disable-gpu", "--no-first-run",
                   "--disable-background-networking", "--disable-component-update",
                   "--disable-sync", "--user-data-dir=" + self.dossier,
                   "--remote-debugging-port=0", "--window-size=%d,%d" % (largeur, hauteur),
                   "--hide-scrollbars", "--force-color-profile=srgb", "--lang=fr",
                   "--font-render-hinting=none"]
        if os.geteuid() == 0:
            options.append("--no-sandbox")
        self.processus = subprocess.Popen(["chromium"] + options + ["about:blank"],
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                          env=dict(os.environ, **(environnement or {})))
        actif = os.path.join(self.dossier, "DevToolsActivePort")
        limite = time.time() + 30
        while not (os.path.exists(actif) and open(actif).read().count("\n") >= 1):
            if time.time() > limite or self.processus.poll() is not None:
                self.fermer()
                raise RuntimeError("chromium ne répond pas")
            time.sleep(0.05)
        port = open(actif).read().split("\n")[0]
        pages = json.load(urllib.request.urlopen("http://127.0.0.1:%s/json/list" % port))
        page = [p for p in pages if p["type"] == "page"][0]
        self.ws = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60,
                                              suppress_origin=True)
        self.numero = 0
        self.evenements = []
        for domaine in ("Page", "Runtime", "Network"):
            self.envoyer(domaine + ".enable")


    def envoyer(self, methode, **params):
        self.numero += 1
        numero = self.numero
        self.ws.send(json.dumps({"id": numero, "method": methode, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == numero:
                if "error" in message:
                    raise RuntimeError("%s : %s" % (methode, message["error"]))
                return message.get("result", {})
            self.evenements.append(message)

    def evaluer(self, expression):
        r = self.envoyer("Runtime.evaluate", expression=expression, returnByValue=True,
                         awaitPromise=True)
        if "exceptionDetails" in r:
            raise RuntimeError("%s : %s" % (expression, r["exceptionDetails"]))
        return r["result"].get("value")

    def attendre(self, expression, delai=20):
        limite = time.time() + delai
        while time.time() < limite:
            if self.evaluer(expression):
                return True
            time.sleep(0.02)
        raise RuntimeError("jamais vrai : " + expression)

    def ouvrir(self, url):
        self.envoyer("Page.navigate", url=url)
        self.attendre("document.readyState === 'complete' && document.body && "
                      "document.body.dataset.pret === '1'")
        # Deux images de plus : la page s'est redisposée à la taille de la vue.
        self.evaluer("new Promise(function (r) { requestAnimationFrame(function () {"
                     "requestAnimationFrame(function () { r(true); }); }); })")

    def touche(self, cle, code=None, vk=0, texte=None, modificateurs=0):
        params = dict(key=cle, code=code or cle, windowsVirtualKeyCode=vk,
                      nativeVirtualKeyCode=vk, modifiers=modificateurs)
        if texte is not None:
            self.envoyer("Input.dispatchKeyEvent", type="keyDown", text=texte, **params)
        else:
            self.envoyer("Input.dispatchKeyEvent", type="rawKeyDown", **params)
        self.envoyer("Input.dispatchKeyEvent", type="keyUp", **params)

    def tab(self, arriere=False):
        self.touche("Tab", vk=9, modificateurs=8 if arriere else 0)

    def entree(self):
        self.touche("Enter", vk=13, texte="\r")

    def echap(self):
        self.touche("Escape", vk=27)

    def taper(self, texte):
        for c in texte:
            self.envoyer("Input.dispatchKeyEvent", type="keyDown", text=c, key=c)
            self.envoyer("Input.dispatchKeyEvent", type="keyUp", key=c)

    def coller(self, texte):
        self.envoyer("Input.insertText", text=texte)

    def cliquer(self, x, y):
        for genre in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.envoyer("Input.dispatchMouseEvent", type=genre, x=x, y=y, button="left",
                         clickCount=1 if genre != "mouseMoved" else 0)

    def cliquer_sur(self, id):
        r = self.evaluer("(function(){var r=document.getElementById('%s')"
                         ".getBoundingClientRect();return [r.x+r.width/2,r.y+r.height/2];})()"
                         % id)
        self.cliquer(r[0], r[1])

    def sombre(self, oui):
        self.envoyer("Emulation.setEmulatedMedia", features=[
            {"name": "prefers-color-scheme", "value": "dark" if oui else "light"}])

    def vue(self, largeur, hauteur, mobile=False, echelle=1):
        self.envoyer("Emulation.setDeviceMetricsOverride", width=largeur, height=hauteur,
                     deviceScaleFactor=echelle, mobile=mobile)

    def doigt(self, oui):
        """Un écran tactile : le pointeur devient grossier (pointer: coarse)."""
        self.envoyer("Emulation.setTouchEmulationEnabled", enabled=oui, maxTouchPoints=5)

    def toucher(self, x, y):
        for genre in ("touchStart", "touchEnd"):
            self.envoyer("Input.dispatchTouchEvent", type=genre,
                         touchPoints=[dict(x=x, y=y)] if genre == "touchStart" else [])

    def capture(self, cadre=None):
        """La vue, ou le seul cadre (x, y, largeur, hauteur) en pixels CSS."""
        options = {}
        if cadre:
            x, y, l, h = cadre
            options["clip"] = dict(x=x, y=y, width=l, height=h, scale=1)
        r = self.envoyer("Page.captureScreenshot", format="png", **options)
        return base64.b64decode(r["data"])


def decoder_png(donnees, alpha=False):
    """(largeur, hauteur, lignes de (r, g, b)) d'un PNG 8 bits RGB ou RGBA non entrelacé ;
    (r, g, b, a) avec alpha."""
    assert donnees[:8] == b"\x89PNG\r\n\x1a\n"
    i, idat = 8, b""
    while i < len(donnees):
        taille, genre = struct.unpack(">I4s", donnees[i:i + 8])
        corps = donnees[i + 8:i + 8 + taille]
        if genre == b"IHDR":
            largeur, hauteur, profondeur, couleur = struct.unpack(">IIBB", corps[:10])
            assert profondeur == 8 and couleur in (2, 6)
        elif genre == b"IDAT":
            idat += corps
        i += 12 + taille
    n = 4 if couleur == 6 else 3
    brut = zlib.decompress(idat)
    ligne = largeur * n
    prec = bytearray(ligne)
    lignes = []
    for y in range(hauteur):
        f = brut[y * (ligne + 1)]
        cour = bytearray(brut[y * (ligne + 1) + 1:(y + 1) * (ligne + 1)])
        for x in range(ligne):
            a = cour[x - n] if x >= n else 0
            b = prec[x]
            c = prec[x - n] if x >= n else 0
            if f == 1:
                cour[x] = (cour[x] + a) & 255
            elif f == 2:
                cour[x] = (cour[x] + b) & 255
            elif f == 3:
                cour[x] = (cour[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                cour[x] = (cour[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        if alpha:
            lignes.append([tuple(cour[x * n:x * n + 3]) + ((cour[x * n + 3],) if n == 4 else
                                                          (255,)) for x in range(largeur)])
        else:
            lignes.append([tuple(cour[x * n:x * n + 3]) for x in range(largeur)])
        prec = cour
    return largeur, hauteur, lignes


def luminance(rvb):
    def lin(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (lin(c) for c in rvb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contraste(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)
