#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""velquin.html ouvert depuis file:// (sans serveur) dans chromium sans écran, piloté au clavier
et à la souris ; mesuré contre les tables des fenêtres que donne tables_web.js sous node.

  essai_page.py velquin.html tables_web.js
"""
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
    egal(p.js("document.getElementById('Form1_Multi').getAttribute('aria-label')"),
         "Unité de la durée", "nom de la liste des unités")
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


def police_emportee(url, tables, largeurs):
    """Une machine qui n'a ni Arial ni Liberation, seulement DejaVu (comme un téléphone n'a que
    les siennes) : la page prend sa police, aux mêmes largeurs que Liberation Sans ou Arial, à
    un pixel près par texte. Sans aucune police du tout, chromium n'en charge aucune."""
    with tempfile.TemporaryDirectory() as dossier:
        conf = os.path.join(dossier, "fonts.conf")
        with open(conf, "w") as f:
            f.write('<?xml version="1.0"?>\n<fontconfig><dir>/usr/share/fonts/truetype/dejavu'
                    '</dir><cachedir>%s</cachedir><include ignore_missing="yes">'
                    '/etc/fonts/conf.d</include></fontconfig>\n' % dossier)
        with Chromium(1400, 1000, {"FONTCONFIG_FILE": conf}) as c:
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


CAS = [disposition, noms, exemple, effacement, unite_clavier, unite_souris, tabulation, entree,
       a_propos, lien, annonce, collage, ambigu, contraste_clair, contraste_sombre, telephone]


def main():
    page, tables_js = sys.argv[1:3]
    tables = json.loads(subprocess.run(["node", "--no-experimental-fetch", tables_js],
                                       check=True, capture_output=True, text=True).stdout)
    url = "file://" + os.path.abspath(page)
    echecs = 0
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
    if not choisis or "police_emportee" in choisis:
        try:
            police_emportee(url, tables, largeurs)
            print("ok      police_emportee")
        except Echec as e:
            echecs += 1
            print("ÉCHEC   police_emportee : %s" % e)
    sys.exit(1 if echecs else 0)


if __name__ == "__main__":
    main()
