// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/resources/Billet.h"

#include "win32/resources/Ressources.h"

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

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = LONG(largeur);
    info.bmiHeader.biHeight = -LONG(hauteur); // la première ligne en haut
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    HBITMAP billet = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (billet && FAILED(conversion->CopyPixels(nullptr, largeur * 4, largeur * hauteur * 4,
                                                static_cast<BYTE*>(pixels)))) {
        DeleteObject(billet);
        return nullptr;
    }
    return billet;
}

void PeindreBillet(HDC dc, HBITMAP billet, int x, int y) {
    BITMAP b{};
    if (!billet || !GetObjectW(billet, sizeof b, &b))
        return;
    HDC memoire = CreateCompatibleDC(dc);
    HGDIOBJ avant = SelectObject(memoire, billet);
    const BLENDFUNCTION melange{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, x, y, b.bmWidth, b.bmHeight, memoire, 0, 0, b.bmWidth, b.bmHeight, melange);
    SelectObject(memoire, avant);
    DeleteDC(memoire);
}
