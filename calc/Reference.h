// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Des références pour les essais, le fuzzer et les mesures, écrites autrement que le chemin du
// programme : la bibliothèque calcul_reference, que le programme ne lie pas.

#include "calc/Format.h"
#include "calc/Formule.h"

#include <string>

// Un double vers texte dans un motif, le signe juste devant le premier chiffre, jamais "-0" ;
// les groupes continuent au-delà de la largeur du motif. La valeur exacte du double est arrondie
// au plus proche, un demi loin de zéro. NaN et infinis n'ont pas d'affichage : texte vide.
std::string FormaterNombre(double valeur, const Motif& motif);

// La formule en doubles, sans arrondi. Echec dit pourquoi aucun montant réel n'existe ; les deux
// nombres valent alors 0.
struct Montants {
    double Capital = 0;
    double CoutInterets = 0;
    Echec Raison = Echec::Aucun;
};

[[nodiscard]] Montants Evaluer(double tauxMensuel, double mensualite, double nbUnites,
                               double moisParUnite) noexcept;
