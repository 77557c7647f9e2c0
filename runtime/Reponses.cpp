// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/Reponses.h"

// Turns a command line already read into a text, a stream and an exit code, then writes it through
// the function the caller supplies.
std::string TexteVersion(const Identite& programme) {
    return std::string(programme.Nom) + " " + std::string(programme.Version) + "\n";
}

std::optional<Reponse> Repondre(const Commande& commande, const Identite& programme,
                                const Aide& aide) {
    switch (commande.Faire) {
    case Commande::Suite::Aide:
        return Reponse{TexteAide(programme.Commande, programme.Adresse, aide), false,
                       SortieNormale};
    case Commande::Suite::Version:
        return Reponse{TexteVersion(programme), false, SortieNormale};
    case Commande::Suite::Erreur:
        // The message comes without its line feed.
        return Reponse{commande.Erreur + "\n", true, SortieUsage};
    case Commande::Suite::Lancer:
        break;
    }
    return std::nullopt;
}

int Rendre(const Reponse& reponse, const Identite& programme, const Ecrivain& ecrire) {
    if (ecrire(reponse.SurErreur, reponse.Texte))
        return reponse.Code;
    // A refused error text has no other stream to go to; the result of this second attempt changes
    // nothing.
    if (!reponse.SurErreur)
        ecrire(true, std::string(programme.Commande) +
                         " : impossible d'écrire sur la sortie standard.\n");
    // A failed write turns 0 into 1, but a usage error stays 2.
    return reponse.Code == SortieNormale ? SortieEchec : reponse.Code;
}
