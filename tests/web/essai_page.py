#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""velquin.html ouvert depuis file:// (sans serveur) dans chromium sans écran, piloté au clavier
et à la souris ; mesuré contre les tables des fenêtres que donne tables_web.js sous node.

  essai_page.py velquin.html tables_web.js
"""
import base64
import json
import os
import re
import subprocess
import sys
import tempfile
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pilote import Chromium, contraste, decoder_png  # noqa: E402

ETIQUETTE, ZONE, LISTE, BOUTON, IMAGE, LIEN = range(6)

# L'exemple de la fenêtre principale, et ce qu'il donne en années puis en mois.
TAUX, MENSUALITE, DUREE = "5", "1000", "20"
EMPRUNT, COUT = "151 525,313", "88 474,687"


def en_mois():
    # 20 mensualités au lieu de 240 : la formule, calculée ici de son côté.
    t = 5 / 1200
    capital = 1000 * (1 - 1 / (1 + t) ** 20) / t
    cout = 1000 * 20 * 1 - capital

    def texte(x):
        return "{:,.3f}".format(x).replace(",", " ").replace(".", ",")
    return texte(capital), texte(cout)


class Echec(Exception):
    pass


def verifier(condition, message):
    if not condition:
        raise Echec(message)


def egal(obtenu, attendu, quoi):
    verifier(obtenu == attendu, "%s : %r au lieu de %r" % (quoi, obtenu, attendu))


class Page:
    def __init__(self, c, url, tables):
        self.c, self.url, self.tables = c, url, tables

    def ouvrir(self):
        self.c.ouvrir(self.url)

    def js(self, expression):
        return self.c.evaluer(expression)

    def valeur(self, controle):
        return self.js("document.getElementById('Form1_%s').value" % controle)

    def resultats(self):
        return self.valeur("Emprunt"), self.valeur("Cout")

    def actif(self):
        return self.js("document.activeElement ? document.activeElement.id : ''")

    def cliquer(self, id):
        self.c.cliquer_sur(id)

    def tout_choisir(self, id):
        self.js("(function(e){e.focus();e.select();})(document.getElementById('%s'))" % id)

    def saisir(self, controle, texte):
        # Le texte remplacé par une frappe à la fois, comme au clavier.
        self.tout_choisir("Form1_" + controle)
        self.c.touche("Backspace", vk=8)
        self.c.taper(texte)

    def exemple(self):
        self.saisir("Pret", TAUX)
        self.saisir("Montant", MENSUALITE)
        self.saisir("Duree", DUREE)

    def calculer(self):
        self.cliquer("Form1_Command1")

    def ouverte(self, fenetre):
        return self.js("document.querySelectorAll('#%s').length" % fenetre)

    def nom_accessible(self, selecteur):
        """Le rôle et le nom que chromium donne aux lecteurs d'écran."""
        racine = self.c.envoyer("DOM.getDocument")["root"]["nodeId"]
        noeud = self.c.envoyer("DOM.querySelector", nodeId=racine, selector=selecteur)["nodeId"]
        ax = self.c.envoyer("Accessibility.getPartialAXTree", nodeId=noeud,
                            fetchRelatives=False)["nodes"][0]
        return ax["role"]["value"], ax.get("name", {}).get("value")

    def cadre(self, id):
        return self.js("(function(){var r=document.getElementById('%s').getBoundingClientRect();"
                       "return [r.x, r.y, r.width, r.height];})()" % id)


def vides(p, quoi):
    egal(p.resultats(), ("", ""), "résultats après " + quoi)


# --- Les cas -------------------------------------------------------------------------------

def disposition(p):
    p.cliquer("Form1_Command2")
    for fenetre in ("Form1", "About"):
        table = p.tables[fenetre]
        client = p.cadre(fenetre + "_Client")
        egal([round(client[2]), round(client[3])], table["client"], fenetre + " : zone client")
        for ligne in table["controles"]:
            r = p.cadre("%s_%s" % (fenetre, ligne["nom"]))
            mesure = [r[0] - client[0], r[1] - client[1], r[2], r[3]]
            ecart = max(abs(a - b) for a, b in zip(mesure, ligne["cadre"]))
            verifier(ecart <= 1, "%s.%s : %s au lieu de %s" % (fenetre, ligne["nom"], mesure,
                                                              ligne["cadre"]))
        egal(p.js("document.getElementById('%s_Titre').textContent" % fenetre), table["titre"],
             fenetre + " : titre")
    egal(p.js("document.getElementById('Form1_Label1').textContent"),
         p.tables["introduction"], "texte d'introduction")
    egal(p.js("document.getElementById('Form1_Multi_Champ').value"), "Année", "unité au départ")


def noms(p):
    # Une zone porte le nom de l'étiquette qui la précède dans la table, comme sur le bureau.
    for fenetre in ("Form1", "About"):
        if fenetre == "About":
            p.cliquer("Form1_Command2")
        lignes = p.tables[fenetre]["controles"]
        for avant, ligne in zip(lignes, lignes[1:]):
            id = "%s_%s" % (fenetre, ligne["nom"])
            nom = p.js("(function(e){var n=e.getAttribute('aria-labelledby');"
                       "return n ? document.getElementById(n).textContent : null;})"
                       "(document.getElementById('%s'))" % id)
            if ligne["genre"] == ZONE and avant["genre"] == ETIQUETTE:
                egal(nom, avant["texte"], "nom de " + id)
            else:
                egal(nom, None, "nom de " + id)
    # Le nom que reçoit un lecteur d'écran, lu dans l'arbre d'accessibilité : celui du combobox
    # même, pas d'une boîte autour de lui.
    egal(p.nom_accessible("#Form1_Multi_Champ"), ("combobox", "Unité de la durée"),
         "nom de la liste des unités")
    ids = p.js("Array.prototype.map.call(document.querySelectorAll('[id]'), e => e.id)")
    egal(len(ids), len(set(ids)), "identifiants uniques")


def exemple(p):
    egal(p.actif(), "Form1_Command1", "focus au départ")
    p.c.tab()
    p.c.taper(TAUX)
    p.c.tab()
    p.c.taper(MENSUALITE)
    p.c.tab()
    p.c.taper(DUREE)
    vides(p, "la saisie")
    p.calculer()
    egal(p.resultats(), (EMPRUNT, COUT), "l'exemple")


def effacement(p):
    p.exemple()
    for controle in ("Pret", "Montant", "Duree"):
        for geste in ("frappe", "effacement", "collage", "coupe"):
            p.calculer()
            egal(p.resultats()[0] != "", True, "calcul avant la %s dans %s" % (geste, controle))
            p.js("document.getElementById('Form1_%s').focus()" % controle)
            if geste == "frappe":
                p.c.taper("0")
            elif geste == "effacement":
                p.c.touche("Backspace", vk=8)
            elif geste == "collage":
                p.c.coller("0")
            else:
                p.tout_choisir("Form1_" + controle)
                p.c.touche("x", code="KeyX", vk=88, modificateurs=2)
                p.c.coller(dict(Pret=TAUX, Montant=MENSUALITE, Duree=DUREE)[controle])
            vides(p, "la %s dans %s" % (geste, controle))
    # Les mêmes chiffres retapés : toujours effacés, et le calcul les retrouve.
    p.exemple()
    p.calculer()
    egal(p.resultats(), (EMPRUNT, COUT), "l'exemple retapé")


def unite_clavier(p):
    p.exemple()
    p.calculer()
    p.js("document.getElementById('Form1_Multi_Champ').focus()")
    p.c.touche("ArrowDown", vk=40)
    egal(p.js("document.getElementById('Form1_Multi_Champ').value"), "Mois", "flèche bas")
    vides(p, "le choix de Mois au clavier")
    p.calculer()
    egal(p.resultats(), en_mois(), "20 mensualités")
    p.js("document.getElementById('Form1_Multi_Champ').focus()")
    p.c.touche("ArrowUp", vk=38)
    vides(p, "le choix d'Année au clavier")
    p.calculer()
    egal(p.resultats(), (EMPRUNT, COUT), "retour aux années")
    # Ouverte par Alt+Bas, choisie par Entrée.
    p.js("document.getElementById('Form1_Multi_Champ').focus()")
    p.c.touche("ArrowDown", vk=40, modificateurs=1)
    egal(p.js("document.getElementById('Form1_Multi_Elements').hidden"), False, "liste ouverte")
    p.c.touche("ArrowDown", vk=40)
    p.c.entree()
    egal(p.js("document.getElementById('Form1_Multi_Elements').hidden"), True, "liste fermée")
    vides(p, "Mois choisi dans la liste ouverte")
    p.calculer()
    egal(p.resultats(), en_mois(), "20 mensualités par la liste")
    # F4 l'ouvre et la ferme, comme au bureau.
    p.js("document.getElementById('Form1_Multi_Champ').focus()")
    p.c.touche("F4", vk=115)
    egal(p.js("document.getElementById('Form1_Multi_Elements').hidden"), False, "F4 l'ouvre")
    p.c.touche("F4", vk=115)
    egal(p.js("document.getElementById('Form1_Multi_Elements').hidden"), True, "F4 la ferme")
    egal(p.js("document.getElementById('Form1_Multi_Champ').value"), "Mois", "F4 ne choisit pas")


def unite_souris(p):
    p.exemple()
    p.calculer()
    p.cliquer("Form1_Multi_Ouvrir")
    egal(p.js("document.getElementById('Form1_Multi_Elements').hidden"), False, "liste ouverte")
    p.cliquer("Form1_Multi_Element1")
    egal(p.js("document.getElementById('Form1_Multi_Champ').value"), "Mois", "clic sur Mois")
    vides(p, "le clic sur Mois")
    p.calculer()
    egal(p.resultats(), en_mois(), "20 mensualités")
    p.cliquer("Form1_Multi_Ouvrir")
    p.cliquer("Form1_Multi_Element0")
    vides(p, "le clic sur Année")
    p.calculer()
    egal(p.resultats(), (EMPRUNT, COUT), "retour aux années")
    # Un texte tapé qui n'est aucune unité : jamais de montant à côté de lui.
    p.tout_choisir("Form1_Multi_Champ")
    p.c.taper("Semaines")
    vides(p, "une unité tapée")
    p.calculer()
    emprunt, cout = p.resultats()
    egal(emprunt, p.tables["unite_illisible"], "calcul sur une unité illisible")
    verifier(not re.search(r"\d", cout), "un nombre à côté d'une unité illisible : " + cout)
    p.tout_choisir("Form1_Multi_Champ")
    p.c.taper("Mois")
    p.calculer()
    egal(p.resultats(), en_mois(), "Mois tapé")


def unite_doigt(p):
    """Sur un écran tactile, un doigt sur le champ de l'unité ouvre la liste, un autre choisit."""
    p.c.vue(390, 844, mobile=True, echelle=3)
    p.c.doigt(True)
    try:
        p.ouvrir()
        p.exemple()
        p.calculer()
        x, y, l, h = p.cadre("Form1_Multi_Champ")
        p.c.toucher(x + l / 3, y + h / 2)
        egal(p.js("document.getElementById('Form1_Multi_Elements').hidden"), False,
             "liste ouverte du doigt")
        x, y, l, h = p.cadre("Form1_Multi_Element1")
        p.c.toucher(x + l / 2, y + h / 2)
        egal(p.js("document.getElementById('Form1_Multi_Champ').value"), "Mois", "Mois du doigt")
        egal(p.js("document.getElementById('Form1_Multi_Elements').hidden"), True,
             "liste refermée")
        p.calculer()
        egal(p.resultats(), en_mois(), "20 mensualités au doigt")
    finally:
        p.c.doigt(False)


def tabulation(p):
    ordre = p.tables["Form1"]["tabulation"]
    attendus = ["Form1_" + n + ("_Champ" if n == "Multi" else "") for n in ordre]
    vus = [p.actif()]
    for _ in attendus[1:]:
        p.c.tab()
        vus.append(p.actif())
    egal(vus, attendus, "ordre de tabulation")
    retour = [p.actif()]
    for _ in attendus[1:]:
        p.c.tab(arriere=True)
        retour.append(p.actif())
    egal(retour, attendus[::-1], "ordre de tabulation à rebours")
    p.cliquer("Form1_Command2")
    egal(p.actif(), "About_CommandOK", "focus d'A Propos")
    p.c.tab()
    egal(p.actif(), "About_Label5", "après OK")


def entree(p):
    p.exemple()
    for controle in ("Pret", "Montant", "Duree", "Multi_Champ"):
        p.js("document.getElementById('Form1_%s').focus()" % controle)
        avant = p.valeur(controle)
        p.c.entree()
        vides(p, "Entrée dans " + controle)
        egal(p.valeur(controle), avant, "texte de %s après Entrée" % controle)
        egal(p.ouverte("About"), 0, "A Propos après Entrée dans " + controle)
    p.js("document.getElementById('Form1_Pret').focus()")
    p.c.tab(arriere=True)
    egal(p.actif(), "Form1_Command1", "à rebours depuis Pret")
    p.c.entree()
    egal(p.resultats(), (EMPRUNT, COUT), "Entrée sur le bouton")
    p.c.touche(" ", code="Space", vk=32, texte=" ")
    egal(p.resultats(), (EMPRUNT, COUT), "Espace sur le bouton")
    p.js("document.getElementById('Form1_Command2').focus()")
    p.c.entree()
    egal(p.ouverte("About"), 1, "Entrée sur A Propos")
    egal(p.actif(), "About_CommandOK", "focus d'A Propos")
    p.c.entree()
    egal(p.ouverte("About"), 0, "Entrée sur OK")
    egal(p.actif(), "Form1_Command2", "focus rendu")


def a_propos(p):
    for _ in range(3):
        p.cliquer("Form1_Command2")
    egal(p.ouverte("About"), 1, "trois appuis sur A Propos")
    egal(p.js("document.querySelectorAll('.fenetre').length"), 2, "fenêtres de la page")
    p.c.echap()
    egal(p.ouverte("About"), 0, "Échap")
    p.cliquer("Form1_Command2")
    p.js("document.getElementById('About_Label4').id = 'marque'")
    p.cliquer("About_CommandOK")
    egal(p.ouverte("About"), 0, "OK")
    p.cliquer("Form1_Command2")
    egal(p.js("!!document.getElementById('About_Label4') && !document.getElementById('marque')"),
         True, "une A Propos neuve")
    # Échap hors d'A Propos ne la ferme pas ; la fenêtre principale reste utilisable.
    p.exemple()
    p.c.echap()
    egal(p.ouverte("About"), 1, "Échap dans la fenêtre principale")
    p.calculer()
    egal(p.resultats(), (EMPRUNT, COUT), "calcul avec A Propos ouverte")


def lien(p):
    p.cliquer("Form1_Command2")
    adresse = [c for c in p.tables["About"]["controles"] if c["nom"] == "Label5"][0]["texte"]
    egal(p.js("document.getElementById('About_Label5').textContent"), adresse, "adresse")
    egal(p.js("document.getElementById('About_Label5').getAttribute('href')"),
         "mailto:" + adresse, "lien")
    verifier(p.js("getComputedStyle(document.getElementById('About_Label5')).userSelect")
             != "none", "adresse non sélectionnable")
    # Ce que la page laisse faire au navigateur, relevé ici puis retenu : pas de messagerie.
    p.js("window.ouvertures = []; window.addEventListener('click', function (e) {"
         "var a = e.target.closest && e.target.closest('a'); if (!a) return;"
         "ouvertures.push([a.href, e.defaultPrevented]); e.preventDefault(); })")
    p.cliquer("About_Label5")
    p.js("document.getElementById('About_Label5').focus()")
    p.c.entree()
    egal(p.js("ouvertures"), [["mailto:" + adresse, False]] * 2, "clic puis Entrée")
    p.js("getSelection().selectAllChildren(document.getElementById('About_Label5'))")
    egal(p.js("getSelection().toString()"), adresse, "adresse sélectionnée")


def annonce(p):
    zone = "document.getElementById('Form1_Annonce')"
    egal(p.js(zone + ".getAttribute('aria-live')"), "polite", "région annoncée")
    p.exemple()
    p.calculer()
    dit = p.js(zone + ".textContent")
    verifier(EMPRUNT in dit and COUT in dit, "annonce : " + dit)
    p.saisir("Duree", "2")
    verifier(EMPRUNT not in p.js(zone + ".textContent"), "annonce gardée après une saisie")


def collage(p):
    p.exemple()
    p.calculer()
    long = "1" * 40000
    p.tout_choisir("Form1_Montant")
    p.c.coller(long)
    egal(p.valeur("Montant"), long, "collage de 40 000 caractères")
    vides(p, "le collage")
    p.calculer()
    verifier(p.resultats() != ("", ""), "calcul sur 40 000 chiffres")
    # Au-delà de la longueur permise : refusé, le texte d'avant gardé, et dit.
    p.tout_choisir("Form1_Pret")
    p.c.coller("2" * (p.tables["saisie_max"] + 1))
    egal(p.valeur("Pret"), TAUX, "collage trop long refusé")
    message = "document.getElementById('Form1_Pret_Message')"
    egal(p.js(message + " && !" + message + ".hidden && " + message + ".textContent"),
         p.tables["saisie_trop_longue"], "message du collage trop long")


def billet(p):
    """Le billet d'A Propos, lu sur les pixels peints : ceux du PNG même depuis le coin haut
    gauche de sa boîte, sans mise à l'échelle, son bas rogné par elle ; le fond à côté. Empilée,
    la boîte le rogne encore."""
    p.cliquer("Form1_Command2")
    p.js("document.querySelector('#About_Picture1 img').decode().then(function () { return 1; })")
    uri = p.js("document.getElementById('bureau').dataset.billet")
    largeur, hauteur, image = decoder_png(base64.b64decode(uri.split(",", 1)[1]), alpha=True)
    boite = [c for c in p.tables["About"]["controles"] if c["nom"] == "Picture1"][0]["cadre"]
    visible = [min(largeur, boite[2]), min(hauteur, boite[3])]
    fond = tuple(int(v) for v in re.findall(r"\d+", p.js(
        "getComputedStyle(document.getElementById('About_Picture1')).backgroundColor"))[:3])
    x, y, l, h = p.cadre("About_Picture1")
    egal([l, h], boite[2:], "boîte du billet")
    _, _, vus = decoder_png(p.c.capture((x, y, l, h)))
    differents = []
    for j in range(round(h)):
        for i in range(round(l)):
            if i < visible[0] and j < visible[1]:
                r, g, b, a = image[j][i]
                attendu = tuple(round((c * a + f * (255 - a)) / 255) for c, f in zip((r, g, b),
                                                                                    fond))
            else:
                attendu = fond
            if max(abs(u - v) for u, v in zip(vus[j][i], attendu)) > 2:
                differents.append((i, j, vus[j][i], attendu))
    egal(differents[:3], [], "pixels du billet (%d différents)" % len(differents))
    montree = ("(function(){var r=document.querySelector('#About_Picture1 .vue')"
               ".getBoundingClientRect();return [Math.round(r.width), Math.round(r.height)];})()")
    egal(p.js(montree), visible, "part montrée du billet")
    p.c.vue(360, 800, mobile=True, echelle=2)
    p.ouvrir()
    p.cliquer("Form1_Command2")
    egal(p.js(montree), visible, "part montrée du billet, empilée")


def ambigu(p):
    p.exemple()
    p.saisir("Montant", "1.000")
    p.calculer()
    emprunt, cout = p.resultats()
    egal(emprunt, p.tables["mensualite_ambigue"], "« 1.000 »")
    verifier(not re.search(r"\d", cout), "un nombre pour une mensualité ambiguë : " + cout)


def telephone(p):
    p.c.vue(360, 800, mobile=True, echelle=2)
    p.ouvrir()
    egal(p.js("document.documentElement.scrollWidth"), 360, "largeur de la page")
    p.cliquer("Form1_Command2")
    egal(p.js("document.documentElement.scrollWidth"), 360, "largeur avec A Propos")
    verifier(not re.search(r"user-scalable\s*=\s*no|maximum-scale",
                           p.js("document.querySelector('meta[name=viewport]').content")),
             "le zoom du téléphone interdit")
    for fenetre in ("Form1", "About"):
        for ligne in p.tables[fenetre]["controles"]:
            id = "%s_%s" % (fenetre, ligne["nom"])
            x, y, l, h = p.cadre(id)
            verifier(x >= 0 and x + l <= 360 + 0.5, "%s hors de l'écran : %s" % (id, [x, l]))
            if ligne["genre"] in (ZONE, LISTE, BOUTON, LIEN):
                p.js("document.getElementById('%s').scrollIntoView({block: 'center'})" % id)
                x, y, l, h = p.cadre(id)
                dessus = p.js("(function(){var e=document.elementFromPoint(%f,%f);"
                              "return e && e.closest('#%s') ? 1 : 0;})()" % (x + l / 2, y + h / 2,
                                                                             id))
                egal(dessus, 1, id + " atteint du doigt")
    for entree in ("Pret", "Montant", "Duree"):
        egal(p.js("document.getElementById('Form1_%s').inputMode" % entree), "decimal",
             entree + " : clavier")
    p.js("window.scrollTo(0, 0)")
    p.exemple()
    p.calculer()
    egal(p.resultats(), (EMPRUNT, COUT), "l'exemple sur un téléphone")


# Ce que la page montre, mesuré sur ce qui est peint : la taille rendue de chaque texte (sa police
# fois les transformations), le texte rogné par une boîte qui ne le laisse pas déborder ou par
# le bord de la vue, le défilement de côté et la taille des cibles.
MESURER = """(function (cible) {
  var vue = document.documentElement.clientWidth, m = {cote: 0, petits: [], reduits: [],
      rognes: [], cibles: []};
  m.cote = document.documentElement.scrollWidth - vue;
  function nom(e) { return e.id || (e.parentElement && e.parentElement.id + ' > ' + e.tagName); }
  function visible(e) {
    return !e.closest('[hidden], .annonce') && e.getClientRects().length > 0;
  }
  // L'échelle d'un élément : le produit des transformations et des zooms de ses ancêtres.
  function rendue(e) {
    var echelle = 1;
    for (var a = e; a; a = a.parentElement) {
      var s = getComputedStyle(a);
      if (s.transform && s.transform !== 'none') {
        var t = new DOMMatrix(s.transform);
        echelle *= Math.sqrt(t.a * t.a + t.b * t.b);
      }
      echelle *= parseFloat(s.zoom) || 1;
    }
    if (echelle < 0.999) m.reduits.push([nom(e), +echelle.toFixed(3)]);
    var taille = parseFloat(getComputedStyle(e).fontSize) * echelle;
    if (taille < 12 - 1e-3) m.petits.push([nom(e), +taille.toFixed(2)]);
  }
  var fenetres = document.querySelectorAll('.fenetre');
  fenetres.forEach(function (f) {
    var marcheur = document.createTreeWalker(f, NodeFilter.SHOW_TEXT), n;
    while ((n = marcheur.nextNode())) {
      var e = n.parentElement;
      if (!n.textContent.trim() || !visible(e)) continue;
      rendue(e);
      var plage = document.createRange();
      plage.selectNodeContents(n);
      var morceaux = plage.getClientRects();
      for (var a = e; a && a !== document.body; a = a.parentElement) {
        var s = getComputedStyle(a), b = a.getBoundingClientRect();
        var bord = a === document.documentElement;
        if (s.overflowX === 'visible' && s.overflowY === 'visible') continue;
        var g = b.left + a.clientLeft, h = b.top + a.clientTop;
        for (var i = 0; i < morceaux.length; ++i) {
          var t = morceaux[i];
          if (t.left < g - 1 || t.right > g + a.clientWidth + 1 || t.top < h - 1 ||
              t.bottom > h + a.clientHeight + 1) {
            m.rognes.push([nom(e), n.textContent.trim().slice(0, 30), nom(a)]);
            a = null;
            break;
          }
        }
        if (!a) break;
      }
      for (var j = 0; j < morceaux.length; ++j)
        if (morceaux[j].left < -1 || morceaux[j].right > vue + 1) {
          m.rognes.push([nom(e), n.textContent.trim().slice(0, 30), 'la vue']);
          break;
        }
    }
    // Le texte d'une entrée : tout entier dans sa boîte, en largeur et en hauteur.
    f.querySelectorAll('input').forEach(function (e) {
      if (!visible(e)) return;
      rendue(e);
      var taille = parseFloat(getComputedStyle(e).fontSize);
      if (e.scrollWidth > e.clientWidth + 1 || e.clientHeight < taille * 1.1)
        m.rognes.push([nom(e), e.value.slice(0, 30), 'sa boîte']);
    });
    f.querySelectorAll('input, button, a, li').forEach(function (e) {
      if (!visible(e)) return;
      var r = e.getBoundingClientRect();
      if (r.width < cible - 0.01 || r.height < cible - 0.01)
        m.cibles.push([nom(e), +r.width.toFixed(1), +r.height.toFixed(1)]);
    });
  });
  return m;
})(%d)"""

# Les vues : (nom, largeur, hauteur, densité, mobile, tactile). Un zoom du navigateur est une vue
# plus étroite à une densité plus forte.
VUES = [("téléphone 360", 360, 800, 2, True, True),
        ("téléphone 390", 390, 844, 3, True, True),
        ("bureau 1280", 1280, 800, 1, False, False),
        ("bureau 1280 au doigt", 1280, 800, 1, False, True),
        ("bureau zoomé à 200 %", 640, 400, 2, False, False),
        ("bureau zoomé à 400 %", 320, 200, 4, False, False),
        ("320 pixels", 320, 640, 1, False, False),
        ("2560 pixels", 2560, 1440, 1, False, False)]


def mesurer_vue(p, cible, quoi):
    """Les deux fenêtres ouvertes, l'exemple calculé, puis la liste des unités ouverte."""
    p.exemple()
    p.calculer()
    p.cliquer("Form1_Command2")
    mesures = [p.js(MESURER % cible)]
    p.js("document.getElementById('Form1_Multi_Champ').focus()")
    p.c.touche("ArrowDown", vk=40, modificateurs=1)
    egal(p.js("document.getElementById('Form1_Multi_Elements').hidden"), False,
         quoi + " : liste ouverte")
    mesures.append(p.js(MESURER % cible))
    p.c.echap()
    m = {k: sum((x[k] for x in mesures[1:]), mesures[0][k]) if k != "cote" else
         max(x[k] for x in mesures) for k in mesures[0]}
    verifier(m["cote"] <= 0, "%s : %d pixels de défilement de côté" % (quoi, m["cote"]))
    verifier(not m["reduits"], "%s : réduits %s" % (quoi, m["reduits"][:4]))
    verifier(not m["petits"], "%s : texte de moins de 12 pixels %s" % (quoi, m["petits"][:4]))
    verifier(not m["rognes"], "%s : texte rogné %s" % (quoi, m["rognes"][:4]))
    verifier(not m["cibles"], "%s : cibles de moins de %d pixels %s" % (quoi, cible,
                                                                       m["cibles"][:4]))


def lisible(p):
    for nom, largeur, hauteur, densite, mobile, tactile in VUES:
        p.c.vue(largeur, hauteur, mobile=mobile, echelle=densite)
        p.c.doigt(tactile)
        p.ouvrir()
        egal(p.js("matchMedia('(pointer: coarse)').matches"), tactile, nom + " : pointeur")
        mesurer_vue(p, 44 if tactile else 24, nom)
        # Là où elle tient, au texte de la table et à la souris, la fenêtre est sa table même.
        if largeur >= 720 and not tactile:
            client = p.cadre("Form1_Client")
            egal([round(client[2]), round(client[3])], p.tables["Form1"]["client"],
                 nom + " : zone client de la table")
    p.c.doigt(False)


def tabulation_empilee(p):
    """Sur un téléphone, la tabulation reste celle de la table, et suit l'ordre de la vue."""
    p.c.vue(360, 800, mobile=True, echelle=2)
    p.ouvrir()
    ordre = p.tables["Form1"]["tabulation"]
    attendus = ["Form1_" + n + ("_Champ" if n == "Multi" else "") for n in ordre]
    vus, hauts = [p.actif()], [p.cadre(p.actif())[1]]
    for _ in attendus[1:]:
        p.c.tab()
        vus.append(p.actif())
        hauts.append(p.js("document.activeElement.getBoundingClientRect().top + scrollY"))
    egal(vus, attendus, "ordre de tabulation empilé")
    egal(hauts, sorted(hauts), "la tabulation descend la page")
    p.exemple()
    p.calculer()
    egal(p.resultats(), (EMPRUNT, COUT), "l'exemple empilé")


# L'espacement du texte de WCAG (1.4.12), posé par-dessus la page comme un lecteur le ferait.
ESPACEMENT = """(function () {
  var s = document.createElement('style');
  s.textContent = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important;' +
      ' word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }';
  document.head.appendChild(s);
  return new Promise(function (r) {
    var n = 0;
    (function image() { if (++n > 4) r(true); else requestAnimationFrame(image); })();
  });
})()"""


def espacement(p):
    for nom, largeur, hauteur, densite, mobile in (("bureau 1280", 1280, 800, 1, False),
                                                   ("téléphone 390", 390, 844, 3, True)):
        p.c.vue(largeur, hauteur, mobile=mobile, echelle=densite)
        p.ouvrir()
        p.js(ESPACEMENT)
        mesurer_vue(p, 24, nom + ", texte espacé")


def mesurer_contraste(p, sombre):
    """Le texte de chaque contrôle sur son fond, et l'anneau de focus, lus sur les pixels."""
    p.c.sombre(sombre)
    p.ouvrir()
    p.cliquer("Form1_Command2")
    p.js("document.getElementById('Form1_Command1').focus()")
    nom = "sombre" if sombre else "clair"
    for fenetre in ("Form1", "About"):
        for ligne in p.tables[fenetre]["controles"]:
            if ligne["genre"] not in (ETIQUETTE, BOUTON, LIEN):
                continue
            id = "%s_%s" % (fenetre, ligne["nom"])
            x, y, l, h = p.cadre(id)
            _, _, pixels = decoder_png(p.c.capture((x + 2, y + 2, l - 4, h - 4)))
            compte = Counter(px for rangee in pixels for px in rangee)
            fond = compte.most_common(1)[0][0]
            texte = max(compte, key=lambda px: contraste(px, fond))
            verifier(contraste(texte, fond) >= ligne["requis"],
                     "%s, thème %s : contraste %.2f (texte %s sur %s)" % (
                         id, nom, contraste(texte, fond), texte, fond))
    # L'anneau, venu du clavier, à côté de ce qu'il entoure et de ce qui l'entoure.
    p.js("document.getElementById('Form1_Command1').focus()")
    for id in ("Form1_Pret", "Form1_Montant", "Form1_Duree", "Form1_Multi_Champ",
               "Form1_Emprunt", "Form1_Cout", "Form1_Command2", "About_CommandOK",
               "About_Label5"):
        # Tab jusqu'à lui : le focus du clavier, celui qui se montre.
        for _ in range(12):
            if p.actif() == id:
                break
            p.c.tab()
        egal(p.actif(), id, "tabulation jusqu'à " + id)
        x, y, l, h = p.cadre(id)
        _, _, pixels = decoder_png(p.c.capture((x - 6, y + h / 2, 6, 1)))
        rangee = pixels[0]
        dehors, anneau = rangee[0], rangee[4]
        verifier(contraste(anneau, dehors) >= 3,
                 "%s, thème %s : anneau %s sur %s, %.2f" % (id, nom, anneau, dehors,
                                                           contraste(anneau, dehors)))


def contraste_sombre(p):
    mesurer_contraste(p, True)


def contraste_clair(p):
    mesurer_contraste(p, False)


def largeurs_des_textes(p):
    """La largeur peinte du texte de chaque étiquette, bouton et lien des deux fenêtres."""
    p.c.envoyer("Emulation.clearDeviceMetricsOverride")
    p.ouvrir()
    p.cliquer("Form1_Command2")
    p.js("document.getElementById('Form1_Label1').textContent = %s"
         % json.dumps(p.tables["introduction"]))
    # La police de la page, une URI data:, se charge à part.
    p.js("document.fonts.ready.then(function () { return true; })")
    largeurs = {}
    for fenetre in ("Form1", "About"):
        for ligne in p.tables[fenetre]["controles"]:
            if ligne["genre"] in (ETIQUETTE, BOUTON, LIEN) and (ligne["texte"] or
                                                               ligne["nom"] == "Label1"):
                id = "%s_%s" % (fenetre, ligne["nom"])
                largeurs[id] = p.js("(function(e){var r=document.createRange();"
                                    "r.selectNodeContents(e);var l=r.getClientRects(),s=0;"
                                    "for(var i=0;i<l.length;++i)s+=l[i].width;return s;})"
                                    "(document.getElementById('%s'))" % id)
    return largeurs


def police_minimale(url, tables):
    """Une taille minimale de police de 24 pixels, réglée dans le navigateur : aucun texte rogné,
    au bureau comme sur un téléphone."""
    with Chromium(1280, 800, preferences={"webkit": {"webprefs": {
            "minimum_font_size": 24, "minimum_logical_font_size": 24}}}) as c:
        p = Page(c, url, tables)
        for nom, largeur, hauteur, densite, mobile in (("bureau 1280", 1280, 800, 1, False),
                                                       ("téléphone 390", 390, 844, 3, True),
                                                       ("bureau zoomé à 200 %", 640, 400, 2,
                                                        False)):
            c.vue(largeur, hauteur, mobile=mobile, echelle=densite)
            p.ouvrir()
            egal(p.js("getComputedStyle(document.getElementById('Form1_Label2')).fontSize"),
                 "24px", nom + " : taille minimale")
            mesurer_vue(p, 24, nom + ", police de 24 au moins")


def seulement_dejavu(dossier):
    """L'environnement d'un chromium qui ne voit que DejaVu, comme un téléphone n'a que ses
    polices : une configuration de fontconfig écrite dans dossier."""
    conf = os.path.join(dossier, "fonts.conf")
    with open(conf, "w") as f:
        f.write('<?xml version="1.0"?>\n<fontconfig><dir>/usr/share/fonts/truetype/dejavu'
                '</dir><cachedir>%s</cachedir><include ignore_missing="yes">'
                '/etc/fonts/conf.d</include></fontconfig>\n' % dossier)
    return {"FONTCONFIG_FILE": conf}


def roboto_pour_arial(dossier):
    """L'environnement d'un chromium qui n'a que Roboto, sous le nom d'Arial, comme un téléphone
    Android : une police plus haute que Liberation Sans, à l'interligne « normal » arrondi à
    19 pixels comme le fait firefox."""
    conf = os.path.join(dossier, "fonts.conf")
    with open(conf, "w") as f:
        f.write('<?xml version="1.0"?>\n<fontconfig><dir>/usr/share/fonts/truetype/roboto</dir>'
                '<cachedir>%s</cachedir><match target="scan"><test name="family"><string>Roboto'
                '</string></test><edit name="family" mode="assign"><string>Arial</string></edit>'
                '</match></fontconfig>\n' % dossier)
    return {"FONTCONFIG_FILE": conf}


def police_haute(url, tables):
    """Arial qui est Roboto : au bureau, la fenêtre garde sa table, et aucun texte n'est rogné,
    au bureau comme sur un téléphone."""
    with tempfile.TemporaryDirectory() as dossier:
        with Chromium(1280, 800, roboto_pour_arial(dossier)) as c:
            c.envoyer("DOM.enable")
            c.envoyer("CSS.enable")
            p = Page(c, url, tables)
            for nom, largeur, hauteur, densite, mobile in (("bureau 1280", 1280, 800, 1, False),
                                                           ("téléphone 390", 390, 844, 3, True)):
                c.vue(largeur, hauteur, mobile=mobile, echelle=densite)
                p.ouvrir()
                racine = c.envoyer("DOM.getDocument")["root"]["nodeId"]
                noeud = c.envoyer("DOM.querySelector", nodeId=racine, selector="#Form1_Label1")
                polices = c.envoyer("CSS.getPlatformFontsForNode", nodeId=noeud["nodeId"])
                egal(sorted({f["familyName"] for f in polices["fonts"]}), ["Roboto"],
                     nom + " : police peinte")
                if not mobile:
                    client = p.cadre("Form1_Client")
                    egal([round(client[2]), round(client[3])], p.tables["Form1"]["client"],
                         nom + " : zone client de la table")
                mesurer_vue(p, 24, nom + ", Roboto pour Arial")


def police_emportee(url, tables, largeurs):
    """Une machine qui n'a ni Arial ni Liberation, seulement DejaVu (comme un téléphone n'a que
    les siennes) : la page prend sa police, aux mêmes largeurs que Liberation Sans ou Arial, à
    un pixel près par texte. Sans aucune police du tout, chromium n'en charge aucune."""
    with tempfile.TemporaryDirectory() as dossier:
        with Chromium(1400, 1000, seulement_dejavu(dossier)) as c:
            p = Page(c, url, tables)
            sans = largeurs_des_textes(p)
            c.envoyer("DOM.enable")
            c.envoyer("CSS.enable")
            racine = c.envoyer("DOM.getDocument")["root"]["nodeId"]
            for id, largeur in largeurs.items():
                noeud = c.envoyer("DOM.querySelector", nodeId=racine, selector="#" + id)
                polices = c.envoyer("CSS.getPlatformFontsForNode", nodeId=noeud["nodeId"])
                egal(sorted({f["familyName"] for f in polices["fonts"]}), ["Velquin Sans"],
                     "police peinte de " + id)
                verifier(abs(sans[id] - largeur) <= 1,
                         "%s sans police de la machine : %.1f px au lieu de %.1f" % (
                             id, sans[id], largeur))


CAS = [disposition, noms, exemple, effacement, unite_clavier, unite_souris, unite_doigt,
       tabulation, entree, a_propos, billet, lien, annonce, collage, ambigu, contraste_clair,
       contraste_sombre, telephone, lisible, tabulation_empilee, espacement]


def main():
    page, tables_js = sys.argv[1:3]
    tables = json.loads(subprocess.run(["node", "--no-experimental-fetch", tables_js],
                                       check=True, capture_output=True, text=True).stdout)
    url = "file://" + os.path.abspath(page)
    echecs = 0
    largeurs = None
    with Chromium(1400, 1000) as c:
        p = Page(c, url, tables)
        choisis = sys.argv[3:]
        for cas in CAS:
            if choisis and cas.__name__ not in choisis:
                continue
            # Chaque cas part d'une page neuve, au thème clair et à la vue du bureau.
            c.sombre(False)
            c.envoyer("Emulation.clearDeviceMetricsOverride")
            p.ouvrir()
            try:
                cas(p)
                print("ok      " + cas.__name__)
            except Echec as e:
                echecs += 1
                print("ÉCHEC   %s : %s" % (cas.__name__, e))
        if not choisis or "police_emportee" in choisis:
            largeurs = largeurs_des_textes(p)
    # Ceux-là ouvrent chacun leur navigateur.
    for nom, cas in (("police_minimale", lambda: police_minimale(url, tables)),
                     ("police_haute", lambda: police_haute(url, tables)),
                     ("police_emportee", lambda: police_emportee(url, tables, largeurs))):
        if choisis and nom not in choisis:
            continue
        try:
            cas()
            print("ok      " + nom)
        except Echec as e:
            echecs += 1
            print("ÉCHEC   %s : %s" % (nom, e))
    sys.exit(1 if echecs else 0)


if __name__ == "__main__":
    main()
