// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "win32/runtime/FenetreDeTable.h"

// La fenêtre A Propos : une seule à la fois, sans propriétaire, indépendante de la fenêtre
// principale.
class About final : public FenetreDeTable {
public:
    ~About() override;

private:
    friend void OuvrirAPropos();
    About();
    void Form_Load();
    void CommandOK_Click();
    void Label5_Click();
    void Notification(std::size_t rang, UINT code) override;
    void Echap() override;
    void DessinerImage(std::size_t rang, const DRAWITEMSTRUCT& dessin) override;

    HBITMAP billet_ = nullptr;
};

// Crée la fenêtre A Propos si elle n'existe pas, puis la montre, rendue à sa taille si elle
// était réduite, devant les autres.
void OuvrirAPropos();
