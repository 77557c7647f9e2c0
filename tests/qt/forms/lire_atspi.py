# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Lit l'arbre d'accessibilité de Velquin sur le bus AT-SPI, comme un lecteur d'écran.

lire_atspi.py : attend (30 s au plus) l'application « Velquin » sur le bus, puis vérifie les
noms et rôles de la fenêtre principale, les relations entre étiquettes et zones ; écrit les
zones par l'interface de texte (un long texte compris), presse le bouton de calcul par son
action et écoute ce qu'il annonce ; ouvre puis referme la liste des unités, en choisit chaque unité par l'action « Toggle » d'un
élément ; ouvre A Propos par
l'action de son bouton, y vérifie le lien et l'image, puis la referme par OK. Écrit une ligne
par vérification, code 1 si l'une échoue.
"""
import subprocess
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
        if noeud.getRole() != pyatspi.ROLE_COMBO_BOX:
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


# Les rôles, pas leurs noms : at-spi 2.56 dit « button » où 2.46 disait « push button ».
def bouton(tous, nom):
    return next((n for n in tous if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == nom),
                None)


def attendre(condition, secondes=10):
    """Fait tourner la boucle de GLib, où arrivent les événements, jusqu'à la condition."""
    contexte = GLib.MainContext.default()
    fin = time.monotonic() + secondes
    while time.monotonic() < fin:
        while contexte.pending():
            contexte.iteration(False)
        if condition():
            return True
        time.sleep(0.02)
    return False


def cibles(noeud, relation_cherchee):
    trouvees = []
    for relation in noeud.getRelationSet():
        if relation.getRelationType() == relation_cherchee:
            trouvees += [relation.getTarget(i) for i in range(relation.getNTargets())]
    return trouvees


def zone(tous, nom):
    return next((n for n in tous if n.getRole() == pyatspi.ROLE_TEXT and n.name == nom), None)


def verifier_relations(tous):
    verifications = []
    for nom in ("Taux du marché en % l'an", "Montant de votre mensualité",
                "Durée de l'emprunt", "Je peux emprunter la somme de",
                "Coût total des intérêts"):
        z = zone(tous, nom)
        etiquettes = cibles(z, pyatspi.RELATION_LABELLED_BY) if z else []
        verifications.append((
            "zone « %s » désignée par son étiquette" % nom,
            len(etiquettes) == 1 and etiquettes[0].getRole() == pyatspi.ROLE_LABEL
            and nom in etiquettes[0].name
            and any(c == z for c in cibles(etiquettes[0], pyatspi.RELATION_LABEL_FOR))))
    commandes = ["%s → %s" % (n.name, c.name) for n in tous
                 if n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON)
                 for c in cibles(n, pyatspi.RELATION_CONTROLLER_FOR)
                 if c.getRole() == pyatspi.ROLE_FRAME]
    verifications.append(("aucune zone ni aucun bouton ne « commande » la fenêtre (vu : %s)"
                          % ", ".join(commandes), not commandes))
    return verifications


def verifier_calcul(tous):
    """Les zones écrites par l'interface de texte, le bouton pressé deux fois par son action :
    chaque pression annonce les résultats dans la description du bouton."""
    bouton_calcul = bouton(tous, "Velquin puis-je emprunter ?")
    taux = zone(tous, "Taux du marché en % l'an")
    mensualite = zone(tous, "Montant de votre mensualité")
    duree = zone(tous, "Durée de l'emprunt")
    if None in (bouton_calcul, taux, mensualite, duree):
        return [("zones et bouton de calcul trouvés", False)]
    long_texte = "0" * 39996 + "1000"
    taux.queryEditableText().setTextContents("5")
    mensualite.queryEditableText().setTextContents(long_texte)
    duree.queryEditableText().setTextContents("20")
    longueur = mensualite.queryText().characterCount
    annonces = []

    def noter(evenement):
        if evenement.source == bouton_calcul:
            annonces.append(bouton_calcul.description)

    evenement = "object:property-change:accessible-description"
    pyatspi.Registry.registerEventListener(noter, evenement)
    attendu = "151 525,313"
    for _ in range(2):
        deja = len(annonces)
        presser(bouton_calcul)
        attendre(lambda: len(annonces) > deja and attendu in annonces[-1])
    pyatspi.Registry.deregisterEventListener(noter, evenement)
    dites = [a for a in annonces if attendu in a and "88 474,687" in a]
    return [
        ("40 000 caractères gardés par l'interface de texte (vu : %d)" % longueur,
         longueur == len(long_texte)),
        ("deux pressions, deux annonces des résultats (vu : %r)" % annonces, len(dites) == 2),
        ("description du bouton après calcul",
         attendu in bouton_calcul.description and "88 474,687" in bouton_calcul.description),
    ]


def verifier_liste(tous):
    """La liste des unités ouverte par son action, refermée par Échap : ses éléments cachés
    n'ont plus le focus."""
    liste = next((n for n in tous if n.getRole() == pyatspi.ROLE_COMBO_BOX), None)
    if liste is None:
        return [("liste des unités trouvée", False)]
    actions = liste.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) in ("ShowMenu", "showMenu", "Show Menu"):
            actions.doAction(i)
    elements = [n for n in descendants(liste) if n.name in ("Année", "Mois")]
    ouverte = attendre(lambda: liste.getState().contains(pyatspi.STATE_EXPANDED), 5)
    subprocess.run(["xdotool", "key", "Escape"], check=False)
    fermee = attendre(lambda: not liste.getState().contains(pyatspi.STATE_EXPANDED), 5)
    focalises = [n.name for n in elements if n.getState().contains(pyatspi.STATE_FOCUSED)]
    return [
        ("liste des unités ouverte puis refermée", ouverte and fermee),
        ("éléments de la liste trouvés", len(elements) == 2),
        ("aucun élément de la liste refermée n'a le focus (vu : %s)" % ", ".join(focalises),
         not focalises),
    ]


def texte_de(noeud):
    return noeud.queryText().getText(0, -1)


def verifier_bascule(tous):
    """L'action « Toggle » d'un élément de la liste choisit l'unité, comme un clic : le champ
    de la liste, nommé comme elle, la dit, et le calcul la prend."""
    liste = next((n for n in tous if n.getRole() == pyatspi.ROLE_COMBO_BOX), None)
    if liste is None:
        return [("liste des unités trouvée", False)]
    siens = list(descendants(liste))
    champs = [n for n in siens if n.getRole() == pyatspi.ROLE_TEXT]
    champ = champs[0] if champs else None
    verifications = [("champ de la liste nommé « Unité de la durée » (vu : %s)"
                      % (champ.name if champ else "aucun champ"),
                      champ is not None and champ.name == "Unité de la durée")]
    bouton_calcul = bouton(tous, "Velquin puis-je emprunter ?")
    emprunt = zone(tous, "Je peux emprunter la somme de")
    if champ is None or bouton_calcul is None or emprunt is None:
        return verifications + [("champ, bouton et résultat trouvés", False)]
    for unite, attendu in (("Mois", "19 151,108"), ("Année", "151 525,313")):
        element = next((n for n in siens if n.name == unite), None)
        actions = element.queryAction() if element is not None else None
        noms = [actions.getName(i) for i in range(actions.nActions)] if actions else []
        if "Toggle" in noms:
            actions.doAction(noms.index("Toggle"))
        choisie = attendre(lambda: texte_de(champ) == unite, 5)
        presser(bouton_calcul)
        calcule = attendre(lambda: texte_de(emprunt) == attendu, 5)
        verifications.append((
            "« Toggle » sur « %s » la choisit (actions : %s ; champ : %s ; somme : %s)"
            % (unite, ", ".join(noms), texte_de(champ), texte_de(emprunt)),
            choisie and calcule))
    return verifications


def verifier_a_propos(app, tous):
    """(ce qui est vérifié, vrai ou faux) pour la fenêtre A Propos ouverte par son bouton."""
    ouvrir = bouton(tous, "A Propos")
    if ouvrir is None or not presser(ouvrir):
        return [("bouton « A Propos » pressé par son action", False)]
    apropos = attendre_fenetre(app, "A Propos de Velquin")
    if apropos is None:
        return [("fenêtre « A Propos de Velquin » ouverte", False)]
    siens = list(descendants(apropos))
    liens = [n for n in siens if n.getRole() == pyatspi.ROLE_LINK]
    lien = liens[0] if liens else None
    actions = lien.queryAction() if lien is not None else None
    verifications = [
        ("A Propos de rôle frame (vu : %s)" % apropos.getRoleName(),
         apropos.getRole() == pyatspi.ROLE_FRAME),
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
        par_nom.setdefault(noeud.name, []).append(noeud.getRole())
    # (ce qui est vérifié, vrai ou faux)
    verifications = [
        ("zone nommée « Taux du marché en % l'an »",
         pyatspi.ROLE_TEXT in par_nom.get("Taux du marché en % l'an", [])),
        ("fenêtre principale nommée « Velquin »", fenetre.name == "Velquin"),
        ("fenêtre principale de rôle frame (vu : %s)" % fenetre.getRoleName(),
         fenetre.getRole() == pyatspi.ROLE_FRAME),
        ("liste des unités nommée « Unité de la durée »", nomme_liste(tous)),
    ]
    verifications += verifier_relations(tous)
    verifications += verifier_calcul(tous)
    verifications += verifier_liste(tous)
    verifications += verifier_bascule(tous)
    verifications += verifier_a_propos(app, tous)
    echecs = 0
    for quoi, juste in verifications:
        print(("ok : " if juste else "ÉCHEC : ") + quoi)
        echecs += not juste
    return 1 if echecs else 0


if __name__ == "__main__":
    sys.exit(main())
