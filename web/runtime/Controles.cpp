// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/runtime/Controles.h"

#include "forms/Empilement.h"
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

// Les images de la page : incorporées au fichier seul, à côté de la forme hébergée.
std::string Image(const char* nom) {
    return Trouver("bureau")["dataset"][nom].as<std::string>();
}

// Leur taille en pixels, lue dans le fichier même à la construction de la page.
TaillePixels TailleImage(const char* nom) {
    const val donnees = Trouver("bureau")["dataset"];
    const std::string n(nom);
    return {std::stoi(donnees[n + "Largeur"].as<std::string>()),
            std::stoi(donnees[n + "Hauteur"].as<std::string>())};
}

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
    case Genre::Image: {
        // La règle des trois ailes, en pixels CSS : l'image à sa taille, dans une vue à la part
        // qu'en montre la boîte, qui la rogne aussi empilée.
        const RectanglePixels boite = EnPixels(ligne.Cadre, PppReference);
        const ImagePeinte dans =
            ImageDansBoite(TailleImage("billet"), {boite.Largeur, boite.Hauteur}, PppReference);
        html.Ouvrir("span")
            .Attribut("class", "vue")
            .Style("width", Px(dans.Visible.Largeur))
            .Style("height", Px(dans.Visible.Hauteur));
        html.Ouvrir("img")
            .Attribut("src", Image("billet"))
            .Attribut("alt", ligne.NomAccessible)
            .Attribut("draggable", "false")
            .Style("width", Px(dans.Peinte.Largeur))
            .Style("height", Px(dans.Peinte.Hauteur));
        html.Fermer("span").Fermer("div");
        break;
    }
    case Genre::ListeUnites:
        EcrireListe(id, ligne.NomAccessible, focalisable, html);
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
    // La place de la table ; Disposer l'empile ensuite si elle ne tient pas.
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
    // La liste donne son nom à son champ, le combobox.
    if (!ligne.NomAccessible.empty() && ligne.Sorte != Genre::Image &&
        ligne.Sorte != Genre::ListeUnites)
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
    Balises html;
    html.Ouvrir("section", nom)
        .Attribut("class", "fenetre")
        .Attribut("role", role)
        .Attribut("aria-labelledby", idTitre);
    html.Ouvrir("div").Attribut("class", "legende");
    html.Ouvrir("img").Attribut("src", Image("icone")).Attribut("alt", "");
    // Le titre de la fenêtre est le titre de la page ; celui d'un dialogue, un titre sous lui.
    const std::string_view titreHtml = role == "dialog" ? "h2" : "h1";
    html.Ouvrir(titreHtml, idTitre).Texte(titre).Fermer(titreHtml).Fermer("div");
    const TaillePixels taille = EnPixels(client, PppReference);
    html.Ouvrir("div", idClient)
        .Attribut("class", "client")
        .Style("width", Px(taille.Largeur))
        .Style("height", Px(taille.Hauteur));
    for (const std::size_t rang : OrdreDeLecture(controles, tabulation))
        Dessiner(controles, rang, nom, DansLaTabulation(tabulation, controles[rang].Nom), html);
    html.Fermer("div").Fermer("section");
    // Dans la page d'un coup : les contrôles s'y trouvent ensuite par leur identifiant.
    val bureau = Trouver("bureau");
    bureau.call<void>("insertAdjacentHTML", std::string("beforeend"), html.Html());
    val cadre = Trouver(nom);
    val::global("VelquinStyler")(cadre);
    return {cadre, Trouver(idClient)};
}

namespace {

void PlacerTable(val& element, RectanglePixels r) {
    Placer(element, r);
    for (const char* propriete : {"margin-left", "min-height", "order"})
        element["style"].call<void>("removeProperty", std::string(propriete));
}

// Un contrôle empilé : sa largeur et l'écart qui le précède sur sa ligne, sa hauteur minimale
// (son texte peut l'agrandir), son rang de lecture.
void PlacerEmpile(val& element, RectanglePixels r, int ecart, std::size_t rang) {
    for (const char* propriete : {"left", "top", "height"})
        element["style"].call<void>("removeProperty", std::string(propriete));
    Style(element, "width", Px(r.Largeur));
    Style(element, "margin-left", Px(ecart));
    Style(element, "min-height", Px(r.Hauteur));
    Style(element, "order", std::to_string(rang));
}

void Appliquer(std::string_view nom, std::span<const Controle> controles,
               const DispositionChoisie& d, val& cadre, val& client) {
    cadre["classList"].call<void>("toggle", std::string("empilee"), d.Empilee);
    const TaillePixels taille = EnPixels(d.Client, PppReference);
    if (d.Empilee) {
        client["style"].call<void>("removeProperty", std::string("width"));
        client["style"].call<void>("removeProperty", std::string("height"));
        Style(client, "padding", Px(EnPixels(MargeEmpilee, PppReference)) + " 0");
        Style(client, "row-gap", Px(EnPixels(EcartEmpile, PppReference)));
    } else {
        Style(client, "width", Px(taille.Largeur));
        Style(client, "height", Px(taille.Hauteur));
        for (const char* propriete : {"padding", "row-gap"})
            client["style"].call<void>("removeProperty", std::string(propriete));
    }
    int fin = 0, ligne = -1;
    for (std::size_t i = 0; i < d.Places.size(); ++i) {
        const Place& p = d.Places[i];
        val element = Trouver(Identifiant(nom, controles[p.Rang].Nom));
        if (element.isNull())
            continue;
        const RectanglePixels r = EnPixels(p.Cadre, PppReference);
        if (!d.Empilee) {
            PlacerTable(element, r);
            continue;
        }
        PlacerEmpile(element, r, p.Ligne == ligne ? r.Gauche - fin : r.Gauche, i);
        fin = r.Gauche + r.Largeur;
        ligne = p.Ligne;
    }
}

} // namespace

void Disposer(std::string_view nom, std::span<const Controle> controles, Taille client,
              std::span<const std::string_view> tabulation) {
    val cadre = Trouver(nom);
    if (cadre.isNull())
        return;
    val zone = Trouver(Identifiant(nom, "Client"));
    // Ce que la page mesure : la place, la taille du texte, le doigt ou la souris.
    const auto premiere = std::find_if(controles.begin(), controles.end(),
                                       [](const Controle& c) { return c.Fonte.has_value(); });
    const int points = premiere == controles.end() ? 12 : premiere->Fonte->Points;
    val texte = premiere == controles.end() ? zone : Trouver(Identifiant(nom, premiere->Nom));
    Contraintes k{val::global("VelquinPlace")().as<int>() * TwipsParPouce / PppReference,
                  val::global("VelquinTexte")(texte, points).as<int>(),
                  val::global("VelquinAuDoigt")().as<bool>() ? CibleAuDoigt : CibleMinimale};
    DispositionChoisie d = ::Disposer(controles, client, tabulation, k);
    if (!d.Empilee) {
        // La table telle quelle, à condition que chaque texte tienne dans sa boîte. La fenêtre
        // naît à sa place de table : rien à y écrire tant qu'elle n'a pas été empilée.
        if (cadre["classList"].call<bool>("contains", std::string("empilee")))
            Appliquer(nom, controles, d, cadre, zone);
        k.Deborde = val::global("VelquinDeborde")(zone).as<bool>();
        if (!k.Deborde)
            return;
        d = ::Disposer(controles, client, tabulation, k);
    }
    Appliquer(nom, controles, d, cadre, zone);
}
