// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/runtime/Controles.h"

#include "forms/Pixels.h"
#include "win32/runtime/Lien.h"
#include "win32/runtime/Texte.h"

namespace {

struct Natif {
    const wchar_t* Classe;
    DWORD Style;
    DWORD StyleEtendu = 0;
};

// Chaque contrôle qui prend le focus ouvre son propre groupe : les flèches n'y font pas passer
// le focus d'un bouton à l'autre, seules Tab et Maj+Tab le déplacent.
constexpr DWORD Focalisable = WS_TABSTOP | WS_GROUP;

Natif EnNatif(const Controle& ligne) {
    switch (ligne.Sorte) {
    case Genre::Etiquette: {
        DWORD style = SS_NOPREFIX;
        if (ligne.Aligne == Alignement::Centre)
            style |= SS_CENTER;
        else
            style |= ligne.Replie ? SS_LEFT : SS_LEFTNOWORDWRAP;
        return {L"STATIC", style};
    }
    case Genre::Zone:
        return {L"EDIT", Focalisable | ES_AUTOHSCROLL | ES_LEFT, WS_EX_CLIENTEDGE};
    case Genre::ListeUnites:
        return {L"COMBOBOX", Focalisable | CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL};
    case Genre::Bouton:
        return {L"BUTTON", Focalisable | (BoutonPeint(ligne) ? BS_OWNERDRAW : BS_PUSHBUTTON)};
    case Genre::Image:
        return {L"STATIC", SS_OWNERDRAW};
    case Genre::Lien:
        return {ClasseLien, Focalisable};
    }
    return {L"STATIC", 0};
}

// Le cadre natif : celui de la table ou de l'empilement, et pour une liste déroulante le champ et
// la liste ouverte sous lui, dont la hauteur est celle que Windows donne à la fenêtre.
RectanglePixels CadreNatif(const Controle& ligne, const struct Rectangle& cadre, int ppp) {
    RectanglePixels r = EnPixels(cadre, ppp);
    if (ligne.Sorte == Genre::ListeUnites)
        r.Hauteur *= 8;
    return r;
}

// Le champ a la hauteur de ses éléments plus des bords fixes : une demande connue, une mesure, et
// la demande corrigée de l'écart. On part de ce qui a été demandé, pas de ce que relit
// CB_GETITEMHEIGHT : Wine y ajoute deux pixels de marge qu'il ajouterait encore.
void AjusterChamp(HWND liste, int hauteur) {
    const auto demande = SendMessageW(liste, CB_GETITEMHEIGHT, WPARAM(-1), 0);
    SendMessageW(liste, CB_SETITEMHEIGHT, WPARAM(-1), LPARAM(demande));
    RECT champ{};
    GetWindowRect(liste, &champ);
    const int ecart = hauteur - int(champ.bottom - champ.top);
    if (ecart != 0 && demande + ecart >= 1)
        SendMessageW(liste, CB_SETITEMHEIGHT, WPARAM(-1), LPARAM(demande + ecart));
}

} // namespace

HWND CreerControle(HWND fenetre, const Controle& ligne, int id, int ppp) {
    const Natif natif = EnNatif(ligne);
    const std::wstring texte = Texte(ligne.Texte);
    // À sa place dès sa création : le déplacer ensuite coûtait un SetWindowPos par contrôle au
    // démarrage.
    const RectanglePixels r = CadreNatif(ligne, ligne.Cadre, ppp);
    return CreateWindowExW(natif.StyleEtendu, natif.Classe, texte.c_str(),
                           WS_CHILD | WS_VISIBLE | natif.Style, r.Gauche, r.Haut, r.Largeur,
                           r.Hauteur, fenetre, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
}

void Habiller(HWND controle, const Controle& ligne, int ppp, HFONT police) {
    if (police)
        SendMessageW(controle, WM_SETFONT, reinterpret_cast<WPARAM>(police), FALSE);
    if (ligne.Sorte == Genre::ListeUnites)
        AjusterChamp(controle, EnPixels(ligne.Cadre, ppp).Hauteur);
}

void Placer(HWND controle, const Controle& ligne, const struct Rectangle& cadre, int ppp,
            HFONT police) {
    if (police)
        SendMessageW(controle, WM_SETFONT, reinterpret_cast<WPARAM>(police), FALSE);
    const RectanglePixels r = CadreNatif(ligne, cadre, ppp);
    SetWindowPos(controle, nullptr, r.Gauche, r.Haut, r.Largeur, r.Hauteur,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (ligne.Sorte == Genre::ListeUnites)
        AjusterChamp(controle, EnPixels(cadre, ppp).Hauteur);
}
