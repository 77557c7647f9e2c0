// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/Calculateur.h"

#include <string>
#include <string_view>

// Ce que la fenêtre principale fait de ses événements, sans boîte à outils. L'aile passe à
// chaque gestionnaire le texte du contrôle qui a changé, puis écrit Emprunt() et Cout() dans
// les deux zones de résultat et fait dire Annonce() au lecteur d'écran (rien quand elle est vide).
class ComportementForm1 {
public:
    void Pret_Change(std::string_view texte);
    void Montant_Change(std::string_view texte);
    void Duree_Change(std::string_view texte);
    // Un élément de la liste des unités choisi, à la souris ou au clavier : son texte.
    void Multi_Click(std::string_view texte);
    // Le champ de la liste tapé, collé ou coupé : son texte entier.
    void Multi_Change(std::string_view texte);
    void Command1_Click();

    [[nodiscard]] const std::string& Emprunt() const noexcept { return resultats_.Emprunt; }
    [[nodiscard]] const std::string& Cout() const noexcept { return resultats_.Cout; }
    [[nodiscard]] const std::string& Annonce() const noexcept { return annonce_; }
    [[nodiscard]] const Calculateur& Calcul() const noexcept { return calcul_; }

private:
    void ViderResultats();

    Calculateur calcul_;
    Resultats resultats_;
    std::string annonce_;
    // Le champ de la liste montre un texte qui n'est aucune unité.
    bool uniteIllisible_ = false;
};
