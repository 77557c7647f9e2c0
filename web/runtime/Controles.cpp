// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/runtime/Controles.h"

#include "forms/Pixels.h"
#include "web/runtime/Couleurs.h"
#include "web/runtime/Document.h"
#include "web/runtime/Liste.h"
#include "web/runtime/Polices.h"

#include <string>

using emscripten::val;

namespace {

val Element(const Controle& ligne, const std::string& id) {
    switch (ligne.Sorte) {
    case Genre::Etiquette: {
        val e = Creer("div", id);
        e.set("textContent", std::string(ligne.Texte));
        return e;
    }
    case Genre::Zone: {
        val e = Creer("input", id);
        e.set("type", std::string("text"));
        e.set("value", std::string(ligne.Texte));
        // Ni correcteur ni complétion : le texte tapé est le nombre lu.
        Attribut(e, "autocomplete", "off");
        Attribut(e, "spellcheck", "false");
        return e;
    }
    case Genre::Bouton: {
        val e = Creer("button", id);
        e.set("type", std::string("button"));
        e.set("textContent", std::string(ligne.Texte));
        return e;
    }
    case Genre::Image: {
        val e = Creer("div", id);
        val image = Creer("img");
        image.set("src", val::global("VelquinImages")["billet"]);
        image.set("alt", std::string(ligne.NomAccessible));
        image.set("draggable", false);
        e.call<void>("appendChild", image);
        return e;
    }
    case Genre::Lien: {
        val e = Creer("a", id);
        e.set("textContent", std::string(ligne.Texte));
        return e;
    }
    case Genre::ListeUnites:
        return CreerListe(id);
    }
    return Creer("div", id);
}

} // namespace

val Dessiner(const Controle& ligne, std::string_view fenetre, val& client) {
    val e = Element(ligne, Identifiant(fenetre, ligne.Nom));
    e["classList"].call<void>("add", std::string("controle"));
    Attribut(e, "data-genre", std::to_string(static_cast<int>(ligne.Sorte)));
    Placer(e, EnPixels(ligne.Cadre, PppReference));
    if (ligne.Fonte) {
        Style(e, "font-family", FamilleCss(ligne.Fonte->Famille));
        Style(e, "font-size", TailleCss(ligne.Fonte->Points));
    }
    if (ligne.CouleurTexte)
        Style(e, "color", EnCss(*ligne.CouleurTexte));
    if (ligne.CouleurFond)
        Style(e, "background-color", EnCss(*ligne.CouleurFond));
    Style(e, "white-space", ligne.Replie ? "normal" : "nowrap");
    // Un bouton centre son texte, comme sur le bureau ; les étiquettes suivent la table.
    if (ligne.Sorte == Genre::Etiquette || ligne.Sorte == Genre::Lien)
        Style(e, "text-align", ligne.Aligne == Alignement::Centre ? "center" : "left");
    if (!ligne.NomAccessible.empty() && ligne.Sorte != Genre::Image)
        Attribut(e, "aria-label", std::string(ligne.NomAccessible));
    // Hors de l'ordre de tabulation tant que la fenêtre ne l'a pas donné.
    if (ligne.Sorte != Genre::Etiquette && ligne.Sorte != Genre::Image)
        e.set("tabIndex", -1);
    client.call<void>("appendChild", e);
    return e;
}

FenetreWeb CreerFenetre(std::string_view nom, std::string_view titre, Taille client,
                        std::string_view role) {
    val cadre = Creer("section", nom);
    cadre["classList"].call<void>("add", std::string("fenetre"));
    Attribut(cadre, "role", std::string(role));
    const std::string idTitre = Identifiant(nom, "Titre");
    Attribut(cadre, "aria-labelledby", idTitre);
    val barre = Creer("div");
    barre["classList"].call<void>("add", std::string("legende"));
    val icone = Creer("img");
    icone.set("src", val::global("VelquinImages")["icone"]);
    icone.set("alt", std::string());
    barre.call<void>("appendChild", icone);
    val texte = Creer("span", idTitre);
    texte.set("textContent", std::string(titre));
    barre.call<void>("appendChild", texte);
    cadre.call<void>("appendChild", barre);
    val zone = Creer("div", Identifiant(nom, "Client"));
    zone["classList"].call<void>("add", std::string("client"));
    const TaillePixels taille = EnPixels(client, PppReference);
    Style(zone, "width", Px(taille.Largeur));
    Style(zone, "height", Px(taille.Hauteur));
    cadre.call<void>("appendChild", zone);
    // Dans la page dès sa création : les contrôles s'y trouvent par leur identifiant.
    Trouver("bureau").call<void>("appendChild", cadre);
    return {cadre, zone};
}
