// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Empilement.h"

#include <algorithm>

namespace {

// Chooses where each control of a window goes: the table's own rectangles when they suit the
// constraints, otherwise rows stacked from top to bottom. Disposer takes the order from
// OrdreDeLecture, lets TableTient decide between the two, then sizes each control with Minimum and
// fills the rows greedily. While stacking, `minimum` and `ordre` share the same positions, whereas
// the Rang stored in a Place indexes the table. Nothing is kept from one call to the next.
bool EstCible(Genre g) {
    return g != Genre::Etiquette && g != Genre::Image;
}

// Gives controles.size() when no control bears the name, so a caller must compare the result with
// the size before indexing. With duplicate names, the first one wins.
std::size_t Rang(std::span<const Controle> controles, std::string_view nom) {
    const auto ligne = std::find_if(controles.begin(), controles.end(),
                                    [nom](const Controle& c) { return c.Nom == nom; });
    return static_cast<std::size_t>(ligne - controles.begin());
}

// Vrai si une ligne de la table nomme ce contrôle.
bool EstEtiquette(std::span<const Controle> controles, const Controle& c) {
    return std::any_of(controles.begin(), controles.end(),
                       [&](const Controle& autre) { return autre.NommePar == c.Nom; });
}

// Strict comparisons: boxes that merely touch don't share a height. One at Haut 240 with Hauteur
// 495 ends at 735, so another starting at 735 goes to a different row.
bool MemeHauteur(const Rectangle& a, const Rectangle& b) {
    return a.Haut < b.Haut + b.Hauteur && b.Haut < a.Haut + a.Hauteur;
}

// Rounds to the nearest twip for sizes that aren't negative; the product is taken in long long so
// it can't overflow an int. 495 at 1500 thousandths gives 743.
int Agrandi(int twips, int milliemes) {
    return static_cast<int>((static_cast<long long>(twips) * milliemes + 500) / 1000);
}

// La taille minimale d'un contrôle empilé : celle de la table, au texte près ; une image garde
// la sienne. Une liste d'unités porte deux cibles côte à côte, son champ et son bouton.
Taille Minimum(const Controle& c, const Contraintes& k, int place) {
    const int texte = std::max(k.Texte, 1);
    Taille t = c.Sorte == Genre::Image
                   ? Taille{c.Cadre.Largeur, c.Cadre.Hauteur}
                   : Taille{Agrandi(c.Cadre.Largeur, texte), Agrandi(c.Cadre.Hauteur, texte)};
    if (EstCible(c.Sorte)) {
        t.Largeur = std::max(t.Largeur, c.Sorte == Genre::ListeUnites ? 2 * k.Cible : k.Cible);
        t.Hauteur = std::max(t.Hauteur, k.Cible);
    }
    // Capped last, so a control never exceeds the row, even if that leaves a target narrower than
    // k.Cible.
    t.Largeur = std::min(t.Largeur, place);
    return t;
}

bool TableTient(std::span<const Controle> controles, Taille client, const Contraintes& k) {
    if (k.Largeur < client.Largeur || k.Texte > 1000 || k.Deborde)
        return false;
    return std::all_of(controles.begin(), controles.end(), [&](const Controle& c) {
        const int largeur = c.Sorte == Genre::ListeUnites ? 2 * k.Cible : k.Cible;
        return !EstCible(c.Sorte) || (c.Cadre.Largeur >= largeur && c.Cadre.Hauteur >= k.Cible);
    });
}

} // namespace

std::vector<std::size_t> OrdreDeLecture(std::span<const Controle> controles,
                                        std::span<const std::string_view> tabulation) {
    const std::size_t n = controles.size();
    std::vector<bool> range(n, false);
    std::vector<std::size_t> suite;
    for (const std::string_view nom : tabulation) {
        const std::size_t rang = Rang(controles, nom);
        // An unknown name is skipped, as is a control already in the sequence, whether repeated or
        // placed earlier as a label.
        if (rang == n || range[rang])
            continue;
        // A label naming several controls is emitted once, before the first of them; a NommePar
        // that matches nothing yields n and adds nothing.
        if (const std::size_t etiquette =
                controles[rang].NommePar.empty() ? n : Rang(controles, controles[rang].NommePar);
            etiquette < n && !range[etiquette]) {
            suite.push_back(etiquette);
            range[etiquette] = true;
        }
        suite.push_back(rang);
        range[rang] = true;
    }
    std::vector<std::size_t> ordre;
    for (std::size_t i = 0; i < n; ++i)
        if (!range[i])
            ordre.push_back(i);
    ordre.insert(ordre.end(), suite.begin(), suite.end());
    return ordre;
}

DispositionChoisie Disposer(std::span<const Controle> controles, Taille client,
                            std::span<const std::string_view> tabulation, const Contraintes& k) {
    const std::vector<std::size_t> ordre = OrdreDeLecture(controles, tabulation);
    DispositionChoisie d{false, client, {}};
    if (TableTient(controles, client, k)) {
        for (const std::size_t rang : ordre)
            d.Places.push_back({rang, controles[rang].Cadre, 0});
        return d;
    }
    d.Empilee = true;
    // Kept at 1 or more: a Largeur of 200 would otherwise leave -40 once both margins are removed.
    const int place = std::max(k.Largeur - 2 * MargeEmpilee, 1);
    std::vector<Taille> minimum;
    for (const std::size_t rang : ordre)
        minimum.push_back(Minimum(controles[rang], k, place));
    int haut = MargeEmpilee, ligne = 0;
    for (std::size_t debut = 0; debut < ordre.size(); ++ligne) {
        const Controle& premier = controles[ordre[debut]];
        // The first control is taken without checking the width, so each pass advances by at least
        // one and the loop ends.
        std::size_t fin = debut + 1;
        int largeur = minimum[debut].Largeur;
        while (fin < ordre.size() && MemeHauteur(premier.Cadre, controles[ordre[fin]].Cadre) &&
               largeur + EcartEmpile + minimum[fin].Largeur <= place) {
            largeur += EcartEmpile + minimum[fin].Largeur;
            ++fin;
        }
        // L'étiquette ne garde à côté d'elle que tout ce qui la suit sur sa hauteur.
        if (EstEtiquette(controles, premier) && fin < ordre.size() &&
            MemeHauteur(premier.Cadre, controles[ordre[fin]].Cadre))
            fin = debut + 1;
        // Ce qui reste de la ligne va aux contrôles qui s'étirent, au prorata de leur minimum.
        int etirables = 0, hauteur = 0;
        // Measured afresh, since the label rule above may have shortened the row.
        largeur = EcartEmpile * static_cast<int>(fin - debut - 1);
        for (std::size_t i = debut; i < fin; ++i) {
            largeur += minimum[i].Largeur;
            hauteur = std::max(hauteur, minimum[i].Hauteur);
            if (controles[ordre[i]].Sorte != Genre::Image)
                etirables += minimum[i].Largeur;
        }
        // With the About table at Largeur 4800 and normal text, place is 4560. Picture1 (2175) and
        // Label1 (1935) take 4230 with their gap, and the surplus of 330 goes to Label1, which
        // ends at 4680, the right margin.
        const int surplus = place - largeur;
        int reste = surplus, gauche = MargeEmpilee, poids = etirables;
        for (std::size_t i = debut; i < fin; ++i) {
            const Controle& c = controles[ordre[i]];
            int l = minimum[i].Largeur;
            if (c.Sorte != Genre::Image && etirables > 0) {
                poids -= minimum[i].Largeur;
                // Le dernier prend l'arrondi : la ligne finit juste à la marge.
                const int part = poids == 0 ? reste
                                            : static_cast<int>(static_cast<long long>(surplus) *
                                                               minimum[i].Largeur / etirables);
                l += part;
                reste -= part;
            }
            // Shorter controls are centred on the row's height: beside a picture of 2175, a label
            // of 495 goes down by 840.
            d.Places.push_back(
                {ordre[i],
                 {gauche, haut + (hauteur - minimum[i].Hauteur) / 2, l, minimum[i].Hauteur},
                 ligne});
            gauche += l + EcartEmpile;
        }
        haut += hauteur + EcartEmpile;
        debut = fin;
    }
    // The last row left a gap below it, which the bottom margin replaces; with no controls the
    // height is just one margin.
    d.Client = {k.Largeur, haut - EcartEmpile + MargeEmpilee};
    return d;
}
