// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"
#include "win32/runtime/Win32.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Une fenêtre de premier niveau bâtie d'une table : ses contrôles (numéro 1000 + rang, voir
// Identifiants.h) placés à la densité de son écran et replacés quand elle change d'écran, leurs
// polices et couleurs, le focus au premier de l'ordre de tabulation à l'ouverture et rendu à
// qui l'avait quand elle redevient active. L'objet vit autant que sa fenêtre et part avec
// elle ; le programme finit quand la dernière fenêtre de table est fermée.
class FenetreDeTable {
public:
    template <std::size_t N, std::size_t M>
    FenetreDeTable(const wchar_t* classe, const Fenetre<N, M>& table)
        : classe_(classe)
        , titre_(table.Titre)
        , client_(table.Client)
        , lignes_(table.Controles)
        , tabulation_(table.Tabulation) {}
    virtual ~FenetreDeTable();
    FenetreDeTable(const FenetreDeTable&) = delete;
    FenetreDeTable& operator=(const FenetreDeTable&) = delete;

    // nullptr si la création a manqué.
    [[nodiscard]] HWND Poignee() const { return fenetre_; }
    // Les fenêtres de table ouvertes du programme.
    static int Ouvertes();
    // Montre la fenêtre, la rend à sa taille si elle était réduite, et la met devant.
    void Montrer(int commande = SW_SHOWNORMAL);

protected:
    // Crée la fenêtre et ses contrôles ; appelé une fois, l'objet dérivé construit.
    void Creer();
    [[nodiscard]] HWND Controle(std::string_view nom) const;
    // La densité où les contrôles sont placés, celle de l'écran de la fenêtre.
    [[nodiscard]] int Ppp() const { return ppp_; }

    // WM_COMMAND d'un contrôle de la table : son rang et le code de notification.
    virtual void Notification(std::size_t rang, UINT code) = 0;
    // Échap sur la fenêtre ; rien par défaut.
    virtual void Echap();
    // Un contrôle Image de la table à peindre.
    virtual void DessinerImage(std::size_t rang, const DRAWITEMSTRUCT& dessin);
    // Les autres messages ; appeler FenetreDeTable::Traiter pour ce qui n'est pas traité.
    virtual LRESULT Traiter(UINT message, WPARAM w, LPARAM l);

private:
    static LRESULT CALLBACK Procedure(HWND fenetre, UINT message, WPARAM w, LPARAM l);
    void Ordonner();
    // Les polices et la place des contrôles à la densité ppp_, celle de la table si l'écran la
    // tient, sinon empilée ; créés à leur place de table (HabillerSeulement), les polices seules.
    // Puis la fenêtre à sa taille, ramenée dans l'écran.
    enum class Placement { Placer, HabillerSeulement };
    void PlacerControles(Placement placement = Placement::Placer);
    // Le rang dans la table du contrôle (ou de l'enfant d'un contrôle), ou lignes_.size().
    [[nodiscard]] std::size_t Rang(HWND controle) const;
    HBRUSH Pinceau(COLORREF couleur);
    LRESULT Colorer(UINT message, HDC dc, HWND controle);
    void DessinerBouton(std::size_t rang, const DRAWITEMSTRUCT& dessin);
    void Activer(WPARAM w);
    // Plus haute que l'écran : la barre bornée à la zone cliente, le contenu glissé de position
    // pixels, d'une action de la barre, ou jusqu'à montrer un contrôle.
    void Borner();
    void Defiler(int position);
    void DefilerPar(WORD action);
    void MontrerControle(HWND controle);
    static void CALLBACK FocusChange(HWINEVENTHOOK crochet, DWORD evenement, HWND controle,
                                     LONG objet, LONG enfant, DWORD fil, DWORD temps);

    const wchar_t* classe_;
    std::string_view titre_;
    Taille client_;
    std::span<const ::Controle> lignes_;
    std::span<const std::string_view> tabulation_;

    HWND fenetre_ = nullptr;
    bool vivante_ = false; // créée : l'objet part avec sa fenêtre
    int ppp_ = 96;
    bool empilee_ = false; // l'écran trop étroit pour la table
    bool montree_ = false;
    int contenu_ = 0;    // la hauteur des contrôles en pixels, quand elle passe l'écran
    int defilement_ = 0; // de combien ils sont remontés
    std::vector<HWND> controles_;
    std::vector<HFONT> polices_; // celles de PoliceDe, gardées par le programme
    std::map<COLORREF, HBRUSH> pinceaux_;
    HWND focus_ = nullptr;
};
