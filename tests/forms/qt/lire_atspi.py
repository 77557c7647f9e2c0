# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Lit l'arbre d'accessibilité de Velquin sur le bus AT-SPI, comme un lecteur d'écran.

lire_atspi.py : attend (30 s au plus) l'application « Velquin » sur le bus, puis vérifie les
noms et rôles de la fenêtre principale ; ouvre A Propos par l'action de son bouton, y vérifie
le lien et l'image, puis la referme par OK. Écrit une ligne par vérification, code 1 si l'une
échoue.
"""
import sys
import time

import pyatspi
from gi.repository import GLib


def application():
    for _ in range(300):
        bureau = pyatspi.Registry.getDesktop(0)
        for i in range(bureau.childCount):
            app = bureau.getChildAtIndex(i)
            if app is not None and app.name == "Velquin" and app.childCount > 0:
                return app
        time.sleep(0.1)
    return None


def descendants(noeud):
    for i in range(noeud.childCount):
        enfant = noeud.getChildAtIndex(i)
        if enfant is None:
            continue
        yield enfant
        yield from descendants(enfant)


def nomme_liste(tous):
    """Sous Linux, Qt donne pour nom à une liste modifiable son texte : le lecteur d'écran
    trouve alors ce qu'elle est par son nom, sa description ou l'étiquette qui la désigne."""
    attendu = "Unité de la durée"
    for noeud in tous:
        if noeud.getRoleName() != "combo box":
            continue
        if attendu in (noeud.name, noeud.description):
            return True
        for relation in noeud.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                for i in range(relation.getNTargets()):
                    if relation.getTarget(i).name == attendu:
                        return True
    return False


def presser(noeud):
    """L'action « presser » d'un bouton, comme un lecteur d'écran la déclenche."""
    actions = noeud.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == "Press":
            actions.doAction(i)
            return True
    return False


def attendre_fenetre(app, titre):
    for _ in range(100):
        fenetres = [app.getChildAtIndex(i) for i in range(app.childCount)]
        trouvee = next((f for f in fenetres if f is not None and f.name == titre), None)
        if trouvee is not None:
            return trouvee
        time.sleep(0.1)
    return None


def disparue(fenetre):
    """Une fenêtre détruite n'a plus d'objet sur le bus ; la liste des fenêtres de
    l'application, elle, reste en cache tant que personne n'écoute ses événements."""
    for _ in range(100):
        try:
            if not fenetre.getState().contains(pyatspi.STATE_SHOWING):
                return True
        except GLib.GError:
            return True
        time.sleep(0.1)
    return False


def bouton(tous, nom):
    return next((n for n in tous if n.getRoleName() == "push button" and n.name == nom), None)


def verifier_a_propos(app, tous):
    """(ce qui est vérifié, vrai ou faux) pour la fenêtre A Propos ouverte par son bouton."""
    ouvrir = bouton(tous, "A Propos")
    if ouvrir is None or not presser(ouvrir):
        return [("bouton « A Propos » pressé par son action", False)]
    apropos = attendre_fenetre(app, "A Propos de Velquin")
    if apropos is None:
        return [("fenêtre « A Propos de Velquin » ouverte", False)]
    siens = list(descendants(apropos))
    liens = [n for n in siens if n.getRoleName() == "link"]
    lien = liens[0] if liens else None
    actions = lien.queryAction() if lien is not None else None
    verifications = [
        ("A Propos de rôle frame (vu : %s)" % apropos.getRoleName(),
         apropos.getRoleName() == "frame"),
        ("adresse de rôle lien (vu : %s)" % (lien.name if lien else "aucun lien"),
         lien is not None and "@" in lien.name),
        ("le lien a une action", actions is not None and actions.nActions > 0),
        ("image nommée « Billet de cent, recto et verso »",
         any(n.name == "Billet de cent, recto et verso" for n in siens)),
    ]
    ok = bouton(siens, "OK")
    fermee = ok is not None and presser(ok) and disparue(apropos)
    verifications.append(("A Propos refermée par l'action de OK", fermee))
    return verifications


def main():
    app = application()
    if app is None:
        print("ÉCHEC : aucune application « Velquin » sur le bus d'accessibilité")
        return 1
    fenetre = app.getChildAtIndex(0)
    tous = list(descendants(app))
    par_nom = {}
    for noeud in tous:
        par_nom.setdefault(noeud.name, []).append(noeud.getRoleName())
    # (ce qui est vérifié, vrai ou faux)
    verifications = [
        ("zone nommée « Taux du marché en % l'an »",
         "text" in par_nom.get("Taux du marché en % l'an", [])),
        ("fenêtre principale nommée « Velquin »", fenetre.name == "Velquin"),
        ("fenêtre principale de rôle frame (vu : %s)" % fenetre.getRoleName(),
         fenetre.getRoleName() == "frame"),
        ("liste des unités nommée « Unité de la durée »", nomme_liste(tous)),
    ]
    verifications += verifier_a_propos(app, tous)
    echecs = 0
    for quoi, juste in verifications:
        print(("ok : " if juste else "ÉCHEC : ") + quoi)
        echecs += not juste
    return 1 if echecs else 0


if __name__ == "__main__":
    sys.exit(main())
