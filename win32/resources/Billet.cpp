// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/resources/Billet.h"

#include "forms/Pixels.h"
#include "win32/resources/Ressources.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>
#include <wincodec.h>

namespace {

// Libère une interface COM à la sortie de la portée.
template <class I> struct Com {
    I* p = nullptr;
    ~Com() {
        if (p)
            p->Release();
    }
    I** operator&() { return &p; }
    I* operator->() const { return p; }
};

// Les poids d'un filtre triangle, élargi quand l'image rétrécit : chaque pixel d'arrivée fait
// la moyenne de ceux qu'il couvre (comme le filtre Fant de WIC, que Wine ne connaît pas).
struct Poids {
    int Premier;
    std::vector<float> Valeurs;
};

std::vector<Poids> Filtre(int depart, int arrivee) {
    const double echelle = double(arrivee) / depart;
    const double portee = echelle < 1 ? 1 / echelle : 1;
    std::vector<Poids> filtre(static_cast<std::size_t>(arrivee));
    for (int x = 0; x < arrivee; ++x) {
        const double centre = (x + 0.5) / echelle - 0.5;
        const int premier = int(std::floor(centre - portee)) + 1;
        const int dernier = int(std::ceil(centre + portee)) - 1;
        Poids& p = filtre[std::size_t(x)];
        p.Premier = premier;
        double total = 0;
        for (int i = premier; i <= dernier; ++i) {
            const double w = std::max(0.0, 1 - std::abs(i - centre) / portee);
            p.Valeurs.push_back(float(w));
            total += w;
        }
        for (float& w : p.Valeurs)
            w = float(w / total);
    }
    return filtre;
}

// Une image BGRA 32 bits (alpha prémultiplié, qui se moyenne sans halo) à une autre taille.
std::vector<BYTE> Reechantillonner(const BYTE* source, int sl, int sh, int dl, int dh) {
    const auto horizontal = Filtre(sl, dl), vertical = Filtre(sh, dh);
    const auto borne = [](int i, int n) { return std::size_t(std::clamp(i, 0, n - 1)); };
    std::vector<float> lignes(std::size_t(sh) * std::size_t(dl) * 4);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < dl; ++x) {
            const Poids& p = horizontal[std::size_t(x)];
            for (std::size_t k = 0; k < p.Valeurs.size(); ++k) {
                const BYTE* pixel =
                    source + (std::size_t(y) * std::size_t(sl) + borne(p.Premier + int(k), sl)) * 4;
                for (std::size_t c = 0; c < 4; ++c)
                    lignes[(std::size_t(y) * std::size_t(dl) + std::size_t(x)) * 4 + c] +=
                        p.Valeurs[k] * float(pixel[c]);
            }
        }
    std::vector<BYTE> arrivee(std::size_t(dh) * std::size_t(dl) * 4);
    for (int y = 0; y < dh; ++y) {
        const Poids& p = vertical[std::size_t(y)];
        for (int x = 0; x < dl; ++x)
            for (std::size_t c = 0; c < 4; ++c) {
                float v = 0;
                for (std::size_t k = 0; k < p.Valeurs.size(); ++k)
                    v += p.Valeurs[k] *
                         lignes[(borne(p.Premier + int(k), sh) * std::size_t(dl) + std::size_t(x)) *
                                    4 +
                                c];
                arrivee[(std::size_t(y) * std::size_t(dl) + std::size_t(x)) * 4 + c] =
                    BYTE(std::clamp(std::lround(v), 0L, 255L));
            }
    }
    return arrivee;
}

HBITMAP ImageBGRA(int largeur, int hauteur, void** pixels) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = LONG(largeur);
    info.bmiHeader.biHeight = -LONG(hauteur); // la première ligne en haut
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, pixels, nullptr, 0);
}

} // namespace

HBITMAP ChargerBillet() {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC ressource = FindResourceW(module, MAKEINTRESOURCEW(VELQUIN_BILLET), MAKEINTRESOURCEW(10));
    HGLOBAL bloc = ressource ? LoadResource(module, ressource) : nullptr;
    const auto* octets = static_cast<BYTE*>(bloc ? LockResource(bloc) : nullptr);
    if (!octets)
        return nullptr;

    Com<IWICImagingFactory> fabrique;
    Com<IWICStream> flux;
    Com<IWICBitmapDecoder> decodeur;
    Com<IWICBitmapFrameDecode> image;
    Com<IWICFormatConverter> conversion;
    UINT largeur = 0, hauteur = 0;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&fabrique))) ||
        FAILED(fabrique->CreateStream(&flux)) ||
        FAILED(flux->InitializeFromMemory(const_cast<BYTE*>(octets),
                                          SizeofResource(module, ressource))) ||
        FAILED(fabrique->CreateDecoderFromStream(flux.p, nullptr, WICDecodeMetadataCacheOnDemand,
                                                 &decodeur)) ||
        FAILED(decodeur->GetFrame(0, &image)) ||
        FAILED(fabrique->CreateFormatConverter(&conversion)) ||
        FAILED(conversion->Initialize(image.p, GUID_WICPixelFormat32bppPBGRA,
                                      WICBitmapDitherTypeNone, nullptr, 0,
                                      WICBitmapPaletteTypeCustom)) ||
        FAILED(conversion->GetSize(&largeur, &hauteur)))
        return nullptr;

    void* pixels = nullptr;
    HBITMAP billet = ImageBGRA(int(largeur), int(hauteur), &pixels);
    if (billet && FAILED(conversion->CopyPixels(nullptr, largeur * 4, largeur * hauteur * 4,
                                                static_cast<BYTE*>(pixels)))) {
        DeleteObject(billet);
        return nullptr;
    }
    return billet;
}

void PeindreBillet(HDC dc, HBITMAP billet, const RECT& boite, int ppp) {
    DIBSECTION b{};
    if (!billet || GetObjectW(billet, sizeof b, &b) != sizeof b || !b.dsBm.bmBits)
        return;
    const TaillePixels naturelle{int(b.dsBm.bmWidth), int(b.dsBm.bmHeight)};
    const ImagePeinte dans = ImageDansBoite(
        naturelle, {int(boite.right - boite.left), int(boite.bottom - boite.top)}, ppp);
    if (dans.Visible.Largeur <= 0 || dans.Visible.Hauteur <= 0)
        return;
    // À sa taille naturelle (96 ppp), les pixels mêmes de l'image : rien à rééchantillonner.
    HBITMAP image = billet;
    if (dans.Peinte != naturelle) {
        void* pixels = nullptr;
        image = ImageBGRA(dans.Peinte.Largeur, dans.Peinte.Hauteur, &pixels);
        if (!image)
            return;
        const std::vector<BYTE> mise =
            Reechantillonner(static_cast<const BYTE*>(b.dsBm.bmBits), naturelle.Largeur,
                             naturelle.Hauteur, dans.Peinte.Largeur, dans.Peinte.Hauteur);
        std::copy(mise.begin(), mise.end(), static_cast<BYTE*>(pixels));
    }
    HDC memoire = CreateCompatibleDC(dc);
    HGDIOBJ avant = SelectObject(memoire, image);
    const BLENDFUNCTION melange{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(dc, boite.left, boite.top, dans.Visible.Largeur, dans.Visible.Hauteur, memoire, 0,
                  0, dans.Visible.Largeur, dans.Visible.Hauteur, melange);
    SelectObject(memoire, avant);
    DeleteDC(memoire);
    if (image != billet)
        DeleteObject(image);
}
