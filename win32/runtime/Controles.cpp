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

} // namespace

HWND CreerControle(HWND fenetre, const Controle& ligne, int id) {
    const Natif natif = EnNatif(ligne);
    const std::wstring texte = Large(ligne.Texte);
    return CreateWindowExW(natif.StyleEtendu, natif.Classe, texte.c_str(),
                           WS_CHILD | WS_VISIBLE | natif.Style, 0, 0, 0, 0, fenetre,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
}

void Placer(HWND controle, const Controle& ligne, int ppp, HFONT police) {
    if (police)
        SendMessageW(controle, WM_SETFONT, reinterpret_cast<WPARAM>(police), FALSE);
    const RectanglePixels r = EnPixels(ligne.Cadre, ppp);
    if (ligne.Sorte != Genre::ListeUnites) {
        SetWindowPos(controle, nullptr, r.Gauche, r.Haut, r.Largeur, r.Hauteur,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    // La hauteur donnée à une liste déroulante est celle du champ et de la liste ouverte ;
    // celle du champ suit la hauteur de ses éléments, bords en plus, que l'on mesure.
    SetWindowPos(controle, nullptr, r.Gauche, r.Haut, r.Largeur, r.Hauteur * 8,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // Le champ a la hauteur de ses éléments plus des bords fixes : une demande connue, une
    // mesure, et la demande corrigée de l'écart. On part de ce qui a été demandé, pas de ce que
    // relit CB_GETITEMHEIGHT : Wine y ajoute deux pixels de marge qu'il ajouterait encore.
    const auto demande = SendMessageW(controle, CB_GETITEMHEIGHT, WPARAM(-1), 0);
    SendMessageW(controle, CB_SETITEMHEIGHT, WPARAM(-1), LPARAM(demande));
    RECT champ{};
    GetWindowRect(controle, &champ);
    const int ecart = r.Hauteur - int(champ.bottom - champ.top);
    if (ecart != 0 && demande + ecart >= 1)
        SendMessageW(controle, CB_SETITEMHEIGHT, WPARAM(-1), LPARAM(demande + ecart));
}
