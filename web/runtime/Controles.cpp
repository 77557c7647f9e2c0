// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/runtime/Controles.h"

#include "forms/Pixels.h"
#include "web/runtime/Balises.h"
#include "web/runtime/Couleurs.h"
#include "web/runtime/Document.h"
#include "web/runtime/Liste.h"
#include "web/runtime/Polices.h"
#include "web/runtime/Rangement.h"

#include <algorithm>
#include <string>

using emscripten::val;

namespace {

bool DansLaTabulation(std::span<const std::string_view> tabulation, std::string_view nom) {
    return std::find(tabulation.begin(), tabulation.end(), nom) != tabulation.end();
}

// La balise du contrôle, ouverte ; son contenu suit, puis sa fin (FinirElement).
void OuvrirElement(const Controle& ligne, const std::string& id, Balises& html) {
    switch (ligne.Sorte) {
    case Genre::Etiquette:
    case Genre::Image:
        html.Ouvrir("div", id);
        break;
    case Genre::Zone:
        // Ni correcteur ni complétion : le texte tapé est le nombre lu.
        html.Ouvrir("input", id)
            .Attribut("type", "text")
            .Attribut("value", ligne.Texte)
            .Attribut("autocomplete", "off")
            .Attribut("spellcheck", "false");
        break;
    case Genre::Bouton:
        html.Ouvrir("button", id).Attribut("type", "button");
        break;
    case Genre::Lien:
        html.Ouvrir("a", id);
        break;
    case Genre::ListeUnites:
        html.Ouvrir("div", id);
        break;
    }
}

void FinirElement(const Controle& ligne, const std::string& id, bool focalisable, Balises& html) {
    switch (ligne.Sorte) {
    case Genre::Etiquette:
        html.Texte(ligne.Texte).Fermer("div");
        break;
    case Genre::Zone:
        break;
    case Genre::Bouton:
        html.Texte(ligne.Texte).Fermer("button");
        break;
    case Genre::Lien:
        html.Texte(ligne.Texte).Fermer("a");
        break;
    case Genre::Image:
        html.Ouvrir("img")
            .Attribut("src", val::global("VelquinImages")["billet"].as<std::string>())
            .Attribut("alt", ligne.NomAccessible)
            .Attribut("draggable", "false");
        html.Fermer("div");
        break;
    case Genre::ListeUnites:
        EcrireListe(id, focalisable, html);
        html.Fermer("div");
        break;
    }
}

void Dessiner(std::span<const Controle> controles, std::size_t rang, std::string_view fenetre,
              bool focalisable, Balises& html) {
    const Controle& ligne = controles[rang];
    const std::string id = Identifiant(fenetre, ligne.Nom);
    OuvrirElement(ligne, id, html);
    html.Attribut("class", ligne.Sorte == Genre::ListeUnites ? "controle liste" : "controle")
        .Attribut("data-genre", std::to_string(static_cast<int>(ligne.Sorte)));
    const RectanglePixels cadre = EnPixels(ligne.Cadre, PppReference);
    html.Style("left", Px(cadre.Gauche))
        .Style("top", Px(cadre.Haut))
        .Style("width", Px(cadre.Largeur))
        .Style("height", Px(cadre.Hauteur));
    if (ligne.Fonte)
        html.Style("font-family", FamilleCss(ligne.Fonte->Famille))
            .Style("font-size", TailleCss(ligne.Fonte->Points));
    if (ligne.CouleurTexte)
        html.Style("color", EnCss(*ligne.CouleurTexte));
    if (ligne.CouleurFond)
        html.Style("background-color", EnCss(*ligne.CouleurFond));
    html.Style("white-space", ligne.Replie ? "normal" : "nowrap");
    // Un bouton centre son texte, comme sur le bureau ; les étiquettes suivent la table.
    if (ligne.Sorte == Genre::Etiquette || ligne.Sorte == Genre::Lien)
        html.Style("text-align", ligne.Aligne == Alignement::Centre ? "center" : "left");
    if (!ligne.NomAccessible.empty() && ligne.Sorte != Genre::Image)
        html.Attribut("aria-label", ligne.NomAccessible);
    if (const std::size_t nommante = Nommante(controles, rang); nommante < controles.size())
        html.Attribut("aria-labelledby", Identifiant(fenetre, controles[nommante].Nom));
    // Hors de la tabulation ce que la table n'y met pas ; la liste la passe à son champ.
    if (ligne.Sorte != Genre::Etiquette && ligne.Sorte != Genre::Image)
        html.Attribut("tabindex", focalisable && ligne.Sorte != Genre::ListeUnites ? "0" : "-1");
    FinirElement(ligne, id, focalisable, html);
}

} // namespace

FenetreWeb CreerFenetre(std::string_view nom, std::string_view titre, Taille client,
                        std::string_view role, std::span<const Controle> controles,
                        std::span<const std::string_view> tabulation) {
    const std::string idTitre = Identifiant(nom, "Titre");
    const std::string idClient = Identifiant(nom, "Client");
    const TaillePixels taille = EnPixels(client, PppReference);
    Balises html;
    html.Ouvrir("section", nom)
        .Attribut("class", "fenetre")
        .Attribut("role", role)
        .Attribut("aria-labelledby", idTitre);
    html.Ouvrir("div").Attribut("class", "legende");
    html.Ouvrir("img")
        .Attribut("src", val::global("VelquinImages")["icone"].as<std::string>())
        .Attribut("alt", "");
    html.Ouvrir("span", idTitre).Texte(titre).Fermer("span").Fermer("div");
    html.Ouvrir("div", idClient)
        .Attribut("class", "client")
        .Style("width", Px(taille.Largeur))
        .Style("height", Px(taille.Hauteur));
    for (const std::size_t rang : OrdreDuDocument(controles, tabulation))
        Dessiner(controles, rang, nom, DansLaTabulation(tabulation, controles[rang].Nom), html);
    html.Fermer("div").Fermer("section");
    // Dans la page d'un coup : les contrôles s'y trouvent ensuite par leur identifiant.
    Trouver("bureau").call<void>("insertAdjacentHTML", std::string("beforeend"), html.Html());
    return {Trouver(nom), Trouver(idClient)};
}
