// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/runtime/Polices.h"

#include "forms/Pixels.h"
#include "win32/runtime/Texte.h"

#include <map>
#include <string>
#include <tuple>

namespace {

struct Recherche {
    std::wstring Nom;
    bool Trouvee = false;
};

// Une face de la famille cherchée, au nom égal sans la casse, comme GDI compare les noms : une
// famille que GDI substitue à celle demandée n'en est pas une.
int CALLBACK Comparer(const LOGFONTW* police, const TEXTMETRICW*, DWORD, LPARAM recherche) {
    auto& r = *reinterpret_cast<Recherche*>(recherche);
    const std::wstring_view face = police->lfFaceName;
    r.Trouvee = CompareStringOrdinal(face.data(), int(face.size()), r.Nom.c_str(),
                                     int(r.Nom.size()), TRUE) == CSTR_EQUAL;
    return r.Trouvee ? 0 : 1; // 0 arrête l'énumération
}

// Chaque famille cherchée une fois, par son nom : énumérer toutes celles de la machine coûtait
// 3 à 4 ms au démarrage sous Wine, pour vingt-six familles (bien plus sous Windows).
bool Presente(std::string_view famille) {
    static std::map<std::string, bool, std::less<>> connues;
    if (const auto connue = connues.find(famille); connue != connues.end())
        return connue->second;
    Recherche recherche{Texte(famille)};
    LOGFONTW cherchee{};
    cherchee.lfCharSet = DEFAULT_CHARSET;
    recherche.Nom.copy(cherchee.lfFaceName, LF_FACESIZE - 1);
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesExW(dc, &cherchee, &Comparer, reinterpret_cast<LPARAM>(&recherche), 0);
    ReleaseDC(nullptr, dc);
    connues.emplace(famille, recherche.Trouvee);
    return recherche.Trouvee;
}

} // namespace

HFONT PoliceDe(const Police& police, int ppp) {
    // Une police par famille, taille et densité, gardée jusqu'à la fin du programme : A Propos
    // rouverte et un changement de densité reprennent celles déjà faites.
    static std::map<std::tuple<std::string_view, int, int>, HFONT> faites;
    HFONT& faite = faites[{police.Famille, police.Points, ppp}];
    if (faite)
        return faite;
    LOGFONTW l{};
    l.lfHeight = HauteurPolice(police.Points, ppp);
    l.lfWeight = FW_NORMAL;
    l.lfCharSet = DEFAULT_CHARSET;
    l.lfOutPrecision = OUT_DEFAULT_PRECIS;
    l.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    l.lfQuality = CLEARTYPE_QUALITY;
    l.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
    Texte(FamilleChoisie(police.Famille, Presente)).copy(l.lfFaceName, LF_FACESIZE - 1);
    faite = CreateFontIndirectW(&l);
    return faite;
}
