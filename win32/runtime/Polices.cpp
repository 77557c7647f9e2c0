// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/runtime/Polices.h"

#include "forms/Pixels.h"
#include "win32/runtime/Texte.h"

#include <map>
#include <set>
#include <string>
#include <tuple>

namespace {

int CALLBACK Ajouter(const LOGFONTW* police, const TEXTMETRICW*, DWORD, LPARAM familles) {
    reinterpret_cast<std::set<std::wstring>*>(familles)->insert(police->lfFaceName);
    return 1;
}

// Les familles de la machine, énumérées une seule fois : chaque recherche coûtait une
// énumération, et le démarrage en faisait des dizaines.
bool Presente(std::string_view famille) {
    static const std::set<std::wstring> familles = [] {
        std::set<std::wstring> trouvees;
        LOGFONTW toutes{};
        toutes.lfCharSet = DEFAULT_CHARSET;
        HDC dc = GetDC(nullptr);
        EnumFontFamiliesExW(dc, &toutes, &Ajouter, reinterpret_cast<LPARAM>(&trouvees), 0);
        ReleaseDC(nullptr, dc);
        return trouvees;
    }();
    // Les noms de familles se comparent sans la casse, comme GDI le fait.
    const std::wstring nom = Large(famille);
    for (const std::wstring& f : familles)
        if (CompareStringOrdinal(f.c_str(), int(f.size()), nom.c_str(), int(nom.size()), TRUE) ==
            CSTR_EQUAL)
            return true;
    return false;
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
    Large(FamilleChoisie(police.Famille, Presente)).copy(l.lfFaceName, LF_FACESIZE - 1);
    faite = CreateFontIndirectW(&l);
    return faite;
}
