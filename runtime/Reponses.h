// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/LigneCommande.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Ce que chaque édition sait du programme qu'elle démarre.
struct Identite {
    std::string_view Nom;
    std::string_view Version;
    std::string_view Commande; // nommée par l'aide et les messages d'erreur
    std::string_view Adresse;  // où écrire, dit par l'aide
};

// Les codes de sortie, les mêmes dans chaque édition.
inline constexpr int SortieNormale = 0;
inline constexpr int SortieEchec = 1; // rien ne s'affiche, ou l'aide ne s'écrit pas
inline constexpr int SortieUsage = 2;

// « Velquin 1.0.0.0 », avec sa fin de ligne.
std::string TexteVersion(const Identite& programme);

// Ce qu'une ligne de commande lue fait répondre avant toute fenêtre.
struct Reponse {
    std::string Texte;
    bool SurErreur = false; // sur l'erreur standard plutôt que sur la sortie
    int Code = SortieNormale;
};

// L'aide, la version ou l'erreur d'usage ; rien quand il faut lancer le programme.
std::optional<Reponse> Repondre(const Commande& commande, const Identite& programme,
                                const Aide& aide = {});

// Écrit sur la sortie (faux) ou l'erreur (vrai) ; faux si rien n'a pu s'écrire.
using Ecrivain = std::function<bool(bool surErreur, std::string_view texte)>;

// Écrit la réponse et rend son code ; une sortie qui refuse le texte (pleine, fermée) n'est
// pas un succès : code 1, et l'erreur standard le dit si elle le peut.
int Rendre(const Reponse& reponse, const Identite& programme, const Ecrivain& ecrire);
