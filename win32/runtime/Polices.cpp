// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/runtime/Polices.h"

#include "forms/Pixels.h"
#include "win32/runtime/Texte.h"

#include <string>

namespace {

int CALLBACK Trouvee(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM trouvee) {
    *reinterpret_cast<bool*>(trouvee) = true;
    return 0;
}

bool Presente(const std::wstring& famille) {
    LOGFONTW demande{};
    demande.lfCharSet = DEFAULT_CHARSET;
    famille.copy(demande.lfFaceName, LF_FACESIZE - 1);
    bool trouvee = false;
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesExW(dc, &demande, &Trouvee, reinterpret_cast<LPARAM>(&trouvee), 0);
    ReleaseDC(nullptr, dc);
    return trouvee;
}

std::wstring Famille(std::string_view famille) {
    std::wstring nom = Large(famille);
    if (Presente(nom))
        return nom;
    const std::string_view remplacante = Remplacante(famille);
    if (!remplacante.empty() && Presente(Large(remplacante)))
        return Large(remplacante);
    return nom;
}

} // namespace

HFONT CreerPolice(const Police& police, int ppp) {
    LOGFONTW l{};
    l.lfHeight = HauteurPolice(police.Points, ppp);
    l.lfWeight = FW_NORMAL;
    l.lfCharSet = DEFAULT_CHARSET;
    l.lfOutPrecision = OUT_DEFAULT_PRECIS;
    l.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    l.lfQuality = CLEARTYPE_QUALITY;
    l.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
    Famille(police.Famille).copy(l.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&l);
}
