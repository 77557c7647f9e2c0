// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/ComportementForm1.h"
#include "win32/runtime/Feuille.h"

// La fenêtre principale : ses contrôles sont ceux de la table ; chaque gestionnaire passe au
// comportement le texte du contrôle qui a changé, puis montre ce qu'il en retient.
class Form1 final : public Feuille {
public:
    // Crée la fenêtre, la charge et la montre ; elle vit jusqu'à sa fermeture.
    static void Ouvrir(int commandeAffichage);

private:
    Form1();
    void Form_Load();
    void Pret_Change();
    void Montant_Change();
    void Duree_Change();
    void Multi_Click();
    void Multi_Change();
    void Command1_Click();
    void Command2_Click();
    void MontrerResultats();
    void Commande(std::size_t rang, UINT code) override;

    ComportementForm1 comportement_;
    bool annonce_ = false; // Command1 porte une annonce à retirer
    HWND Label1 = nullptr, Pret = nullptr, Montant = nullptr, Duree = nullptr, Multi = nullptr,
         Command1 = nullptr, Command2 = nullptr, Emprunt = nullptr, Cout = nullptr;
};
