// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Ce qu'une table de disposition dit d'une fenêtre, sans rien d'aucune boîte à outils : chaque
// aile (Qt, Win32) le traduit en pixels et en contrôles à elle, en un seul endroit.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Les fenêtres sont disposées en twips, 1/1440 de pouce : 15 twips le pixel à 96 points par
// pouce.
inline constexpr int TwipsParPouce = 1440;

struct Rectangle {
    int Gauche, Haut, Largeur, Hauteur; // twips
};

struct Taille {
    int Largeur, Hauteur; // twips
};

// Les couleurs s'écrivent comme dans les fichiers de feuilles : &H00BBGGRR&, ou &H800000nn&
// pour la couleur système nn.
using Couleur = std::uint32_t;

inline constexpr Couleur BitSysteme = 0x80000000u;
inline constexpr Couleur FondFenetre = 0x80000005; // fond des zones de texte et des images
inline constexpr Couleur TexteFenetre = 0x80000008;
inline constexpr Couleur FaceBouton = 0x8000000F;
inline constexpr Couleur TexteBouton = 0x80000012; // texte par défaut des étiquettes

constexpr bool CouleurSysteme(Couleur valeur) {
    return (valeur & BitSysteme) != 0;
}

// Le numéro de la couleur système, de 0 à 255.
constexpr int NumeroSysteme(Couleur valeur) {
    return int(valeur & 0xFFu);
}

struct Rvb {
    int Rouge, Vert, Bleu; // de 0 à 255
    friend constexpr bool operator==(const Rvb&, const Rvb&) = default;
};

// Une couleur fixe en ses trois composantes : l'octet de poids faible est le rouge.
constexpr Rvb EnRvb(Couleur valeur) {
    return {int(valeur & 0xFFu), int((valeur >> 8) & 0xFFu), int((valeur >> 16) & 0xFFu)};
}

inline constexpr std::string_view Arial = "Arial";
inline constexpr std::string_view MsSansSerif = "MS Sans Serif";

// Ce qui remplace une famille des tables. Preferee, si la machine l'a, passe avant la famille
// elle-même : sous Windows, MS Sans Serif est une police bitmap qui grossit en escalier à 150 et
// 200 %, et Windows lui substitue sa face TrueType, Microsoft Sans Serif, aux mêmes mesures.
// Remplacante prend la place d'une famille absente : Liberation Sans a les mesures d'Arial et, à
// taille égale, garde la ligne des remerciements d'A Propos sur une ligne dans sa boîte, ce que
// DejaVu Sans (que fontconfig propose pour MS Sans Serif) ne fait pas.
struct Substitution {
    std::string_view Famille, Preferee, Remplacante;
};

inline constexpr std::array Substitutions{
    Substitution{MsSansSerif, "Microsoft Sans Serif", "Liberation Sans"},
    Substitution{Arial, {}, "Liberation Sans"},
};

constexpr Substitution SubstitutionDe(std::string_view famille) {
    for (const Substitution& s : Substitutions)
        if (s.Famille == famille)
            return s;
    return {famille, {}, {}};
}

// La famille à prendre d'après la table, ou rien.
constexpr std::string_view Preferee(std::string_view famille) {
    return SubstitutionDe(famille).Preferee;
}
constexpr std::string_view Remplacante(std::string_view famille) {
    return SubstitutionDe(famille).Remplacante;
}

// La famille à demander pour « famille », d'après celles que la machine a (presente) : la
// préférée, sinon elle-même, sinon sa remplaçante ; faute de tout, elle-même, que le système
// remplacera à sa façon.
template <class Presente>
constexpr std::string_view FamilleChoisie(std::string_view famille, const Presente& presente) {
    const Substitution s = SubstitutionDe(famille);
    for (std::string_view candidate : {s.Preferee, famille, s.Remplacante})
        if (!candidate.empty() && presente(candidate))
            return candidate;
    return famille;
}

struct Police {
    std::string_view Famille;
    int Points;
};

// Ce que chaque aile sait créer.
enum class Genre { Etiquette, Zone, ListeUnites, Bouton, Image, Lien };

enum class Alignement { Gauche, Centre };

// Une ligne de la table de disposition d'une fenêtre. Ce qui est omis, police ou couleur,
// reste celui du thème.
struct Controle {
    std::string_view Nom;
    Genre Sorte;
    Rectangle Cadre;
    std::string_view Texte = {};
    std::optional<Police> Fonte = {};
    std::optional<Couleur> CouleurTexte = {};
    std::optional<Couleur> CouleurFond = {};
    bool Replie = false; // le texte revient à la ligne dans sa boîte
    Alignement Aligne = Alignement::Gauche;
    std::string_view NomAccessible = {}; // ce qu'annonce un lecteur d'écran, s'il diffère
    // L'étiquette qui nomme ce contrôle pour les lecteurs d'écran, par son nom dans la table.
    std::string_view NommePar = {};
};

// La ligne d'une table par son nom ; un nom absent de la table ne compile pas.
template <std::size_t N>
consteval const Controle& Ligne(const std::array<Controle, N>& table, std::string_view nom) {
    const auto* ligne =
        std::find_if(table.begin(), table.end(), [nom](const Controle& c) { return c.Nom == nom; });
    if (ligne == table.end())
        throw "contrôle absent de la disposition";
    return *ligne;
}

// L'étiquette qui nomme la ligne aux lecteurs d'écran, celle que désigne NommePar, ou nullptr.
constexpr const Controle* EtiquetteDe(std::span<const Controle> table, const Controle& ligne) {
    if (ligne.NommePar.empty())
        return nullptr;
    const auto etiquette = std::find_if(table.begin(), table.end(),
                                        [&](const Controle& c) { return c.Nom == ligne.NommePar; });
    return etiquette == table.end() ? nullptr : &*etiquette;
}

// Ce qu'un lecteur d'écran dit d'un contrôle que son propre texte ne nomme pas : son nom
// accessible s'il en a un, sinon le texte de son étiquette sans le « : » qui l'introduit ; vide
// quand aucune des deux ne le nomme. La place des étiquettes dans la table n'y est pour rien.
constexpr std::string_view NomPourLecteurs(std::span<const Controle> table, const Controle& ligne) {
    if (!ligne.NomAccessible.empty())
        return ligne.NomAccessible;
    const Controle* etiquette = EtiquetteDe(table, ligne);
    if (!etiquette)
        return {};
    std::string_view nom = etiquette->Texte;
    if (nom.ends_with(" :"))
        nom.remove_suffix(2);
    return nom;
}

// Une fenêtre entière : sa zone cliente, ses contrôles, l'ordre de tabulation dont le premier
// a le focus à l'ouverture.
template <std::size_t N, std::size_t M> struct Fenetre {
    std::string_view Titre;
    Taille Client;
    std::array<Controle, N> Controles;
    std::array<std::string_view, M> Tabulation;
};
