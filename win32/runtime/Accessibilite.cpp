// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/runtime/Accessibilite.h"

#include "win32/runtime/Texte.h"

#include <oleacc.h>
#include <string>

namespace {

IAccPropServices* Services() {
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&services))))
        return nullptr;
    return services;
}

} // namespace

void NommerPourLecteurs(HWND controle, std::string_view nom) {
    IAccPropServices* services = Services();
    if (!services)
        return;
    const std::wstring large = Large(nom);
    services->SetHwndPropStr(controle, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                             large.c_str());
    services->Release();
}

void AnnoncerCommeLien(HWND controle) {
    IAccPropServices* services = Services();
    if (!services)
        return;
    // Mis à zéro, un VARIANT est vide, comme après VariantInit (d'oleaut32, qu'on ne charge pas).
    VARIANT role{};
    role.vt = VT_I4;
    role.lVal = ROLE_SYSTEM_LINK;
    services->SetHwndProp(controle, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE, role);
    services->Release();
}
