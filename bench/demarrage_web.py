#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""La page dans chromium sans écran, depuis file:// : le temps jusqu'à la fenêtre prête à la
frappe (la première peinture après que tous les contrôles sont posés et les gestionnaires
reliés), contre bench/plancher_web.html, la même fenêtre écrite à la main sans wasm, lancés en
alternance ; puis un appui sur le bouton, du clic aux résultats peints.

  demarrage_web.py velquin.html [tours]
"""
import os
import statistics
import sys

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "tests", "web"))
from essai_page import Page  # noqa: E402
from pilote import Chromium  # noqa: E402

# La fenêtre est prête quand la page marque son corps (data-pret) : l'heure de ce moment, puis
# celle d'après la peinture qui le suit.
GUETTEUR = """
window.__velquin = {};
new MutationObserver(function (_, o) {
  if (!document.body || document.body.dataset.pret !== '1') return;
  o.disconnect();
  __velquin.pret = performance.now();
  requestAnimationFrame(function () {
    setTimeout(function () { __velquin.peint = performance.now(); }, 0);
  });
}).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-pret'] });
"""

# Avant le gestionnaire du bouton (capture), puis après lui et la disposition qu'il provoque,
# puis après la peinture suivante. L'horloge de la page va au dixième de milliseconde.
APPUI = """
window.__appuis = [];
var debut = 0;
window.addEventListener('click', function (e) {
  if (e.target.id === 'Form1_Command1') debut = performance.now();
}, true);
window.addEventListener('click', function (e) {
  if (e.target.id !== 'Form1_Command1') return;
  document.getElementById('Form1_Emprunt').getBoundingClientRect();
  var fait = performance.now(), t = debut;
  requestAnimationFrame(function () {
    setTimeout(function () { __appuis.push([fait - t, performance.now() - t]); }, 0);
  });
});
"""


def prete(c, url):
    c.envoyer("Page.navigate", url=url)
    c.attendre("window.__velquin && window.__velquin.peint")
    return c.evaluer("__velquin.peint")


def main():
    page = os.path.abspath(sys.argv[1])
    tours = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    plancher = os.path.join(ICI, "plancher_web.html")
    with Chromium() as c:
        c.envoyer("Page.addScriptToEvaluateOnNewDocument", source=GUETTEUR)
        velquin, nue = [], []
        prete(c, "file://" + page)  # le premier lancement réchauffe le disque et chromium
        prete(c, "file://" + plancher)
        for _ in range(tours):
            velquin.append(prete(c, "file://" + page))
            nue.append(prete(c, "file://" + plancher))
        mv, mn = statistics.median(velquin), statistics.median(nue)
        print("fenêtre prête, médiane de %d : velquin.html %.1f ms, page nue %.1f ms, "
              "rapport %.2f" % (tours, mv, mn, mv / mn))
        print("  velquin.html : min %.1f, max %.1f ; page nue : min %.1f, max %.1f" % (
            min(velquin), max(velquin), min(nue), max(nue)))

        p = Page(c, "file://" + page, None)
        p.ouvrir()
        p.exemple()
        c.evaluer(APPUI)
        appuis = 101
        for _ in range(appuis):
            # Une saisie entre deux appuis : chacun remplit des résultats vidés.
            c.evaluer("(function(e){e.value='20';e.dispatchEvent(new Event('input'));})"
                      "(document.getElementById('Form1_Duree'))")
            p.calculer()
        c.attendre("__appuis.length === %d" % appuis)
        mesures = c.evaluer("__appuis")
        travail = statistics.median(m[0] for m in mesures)
        peint = statistics.median(m[1] for m in mesures)
        print("appui, médiane de %d : résultats écrits et disposés %.2f ms après le clic "
              "(moyenne %.3f), peints %.1f ms après" % (
                  appuis, travail, statistics.mean(m[0] for m in mesures), peint))
        egal = c.evaluer("document.getElementById('Form1_Emprunt').value")
        print("  dernier résultat : " + egal)


main()
