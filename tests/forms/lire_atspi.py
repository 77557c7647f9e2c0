# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Lit l'arbre d'accessibilité de Velquin sur le bus AT-SPI, comme un lecteur d'écran.

lire_atspi.py : attend (30 s au plus) l'application « Velquin » sur le bus, puis vérifie les
noms et rôles ; écrit une ligne par vérification, code 1 si l'une échoue.
"""
import sys
import time

import pyatspi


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
    echecs = 0
    for quoi, juste in verifications:
        print(("ok : " if juste else "ÉCHEC : ") + quoi)
        echecs += not juste
    return 1 if echecs else 0


if __name__ == "__main__":
    sys.exit(main())
