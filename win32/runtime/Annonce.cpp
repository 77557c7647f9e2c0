// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/runtime/Annonce.h"

#include "win32/runtime/Texte.h"

#include <commctrl.h>
#include <oleacc.h>
#include <string>

namespace {

// L'objet accessible standard du contrôle, sa description en plus. Les annotations de
// IAccPropServices diraient la même chose sous Windows, mais Wine ne les a pas : l'objet est à
// nous, et les essais le lisent comme un lecteur d'écran.
class Decrit final : public IAccessible {
public:
    // Keeps the caller's reference to standard as its own, without AddRef, and a private copy of
    // the text, so the object does not depend on the control's string once served.
    Decrit(IAccessible* standard, std::wstring description)
        : standard_(standard)
        , description_(std::move(description)) {}
    // Each object answers for one reference to standard_; copying would release it twice.
    Decrit(const Decrit&) = delete;
    Decrit& operator=(const Decrit&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** objet) override {
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
            *objet = static_cast<IAccessible*>(this);
            // Counted for the caller, who releases it when done.
            AddRef();
            return S_OK;
        }
        return standard_->QueryInterface(iid, objet);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG reste = InterlockedDecrement(&references_);
        if (reste == 0)
            delete this;
        // The local is used because the members may no longer exist at this point.
        return ULONG(reste);
    }

    // Ids and calls are resolved by the same standard object, so that a DISPID obtained here
    // remains valid for Invoke.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override {
        return standard_->GetTypeInfoCount(n);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID l, ITypeInfo** t) override {
        return standard_->GetTypeInfo(i, l, t);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* noms, UINT n, LCID l,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(iid, noms, n, l, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID l, WORD f, DISPPARAMS* p,
                                     VARIANT* r, EXCEPINFO* e, UINT* a) override {
        return standard_->Invoke(id, iid, l, f, p, r, e, a);
    }

    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT qui, BSTR* description) override {
        // Only the control itself carries our text; a child, such as lVal 2, gets its standard
        // description. Emptiness is not tested here because Procedure builds this object only for
        // a non-empty text.
        if (qui.vt != VT_I4 || qui.lVal != CHILDID_SELF)
            return standard_->get_accDescription(qui, description);
        *description = SysAllocStringLen(description_.data(), UINT(description_.size()));
        // On success the reader owns the string and frees it; a null one is reported as a lack of
        // memory.
        return *description ? S_OK : E_OUTOFMEMORY;
    }

    // From here on everything is the standard object's answer, passed on unchanged with its result
    // code: this class adds nothing but the description.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override {
        return standard_->get_accParent(p);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* n) override {
        return standard_->get_accChildCount(n);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT v, IDispatch** p) override {
        return standard_->get_accChild(v, p);
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT v, BSTR* b) override {
        return standard_->get_accName(v, b);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT v, BSTR* b) override {
        return standard_->get_accValue(v, b);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT v, VARIANT* r) override {
        return standard_->get_accRole(v, r);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT v, VARIANT* e) override {
        return standard_->get_accState(v, e);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT v, BSTR* b) override {
        return standard_->get_accHelp(v, b);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* f, VARIANT v, LONG* t) override {
        return standard_->get_accHelpTopic(f, v, t);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT v, BSTR* b) override {
        return standard_->get_accKeyboardShortcut(v, b);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* v) override {
        return standard_->get_accFocus(v);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* v) override {
        return standard_->get_accSelection(v);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT v, BSTR* b) override {
        return standard_->get_accDefaultAction(v, b);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG f, VARIANT v) override {
        return standard_->accSelect(f, v);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* x, LONG* y, LONG* l, LONG* h, VARIANT v) override {
        return standard_->accLocation(x, y, l, h, v);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG d, VARIANT v, VARIANT* fin) override {
        return standard_->accNavigate(d, v, fin);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* v) override {
        return standard_->accHitTest(x, y, v);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT v) override {
        return standard_->accDoDefaultAction(v);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT v, BSTR b) override {
        return standard_->put_accName(v, b);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT v, BSTR b) override {
        return standard_->put_accValue(v, b);
    }

private:
    // Private: Release is the only way to destroy the object, which then lets go of the standard
    // one.
    ~Decrit() { standard_->Release(); }

    IAccessible* standard_;
    std::wstring description_;
    // The first reference is the creator's, dropped in Procedure after serving.
    LONG references_ = 1;
};

// Together with the address of Procedure, this number names the subclass; removal must give the
// same two.
constexpr UINT_PTR SousClasse = 0x56454C51; // « VELQ »
// La description du contrôle, que porte aussi sa sous-classe.
constexpr const wchar_t* Propriete = L"VelquinDescription";

LRESULT CALLBACK Procedure(HWND controle, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                           DWORD_PTR donnee) {
    // The same string that the window property points to, so a text replaced by Decrire is seen
    // here without reinstalling the subclass.
    auto* description = reinterpret_cast<std::wstring*>(donnee);
    // The id is compared as a LONG, since the upper half of a 64-bit lParam may or may not repeat
    // its sign. An empty text, as left by Taire, skips this block and lets the control answer in
    // its usual way.
    if (message == WM_GETOBJECT && LONG(l) == OBJID_CLIENT && !description->empty()) {
        IAccessible* standard = nullptr;
        if (SUCCEEDED(CreateStdAccessibleObject(controle, OBJID_CLIENT, IID_IAccessible,
                                                reinterpret_cast<void**>(&standard)))) {
            // From here the standard object belongs to decrit and must not be released separately.
            auto* decrit = new Decrit(standard, *description);
            const LRESULT r = LresultFromObject(IID_IAccessible, w, decrit);
            // The reader's side keeps its own reference through LresultFromObject; ours would
            // otherwise hold the object forever.
            decrit->Release();
            return r;
        }
    }
    // The window is ending: detach the subclass and the property, then free the string they
    // shared. The description must not be read below this block.
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(controle, &Procedure, SousClasse);
        RemovePropW(controle, Propriete);
        delete description;
    }
    return DefSubclassProc(controle, message, w, l);
}

// Three cases: a control already described has its text replaced; a first non-empty text attaches
// a string and the subclass; a first empty text attaches nothing. The event is sent in all three
// unless attaching fails.
void Decrire(HWND controle, std::wstring texte) {
    if (auto* description = static_cast<std::wstring*>(GetPropW(controle, Propriete)))
        *description = std::move(texte);
    else if (!texte.empty()) {
        // The variable declared in the if is still in scope here, and null.
        description = new std::wstring(std::move(texte));
        // The subclass is tried only if the property was set. The same cleanup serves both
        // failures, as removing an absent property does no harm.
        if (!SetPropW(controle, Propriete, description) ||
            !SetWindowSubclass(controle, &Procedure, SousClasse,
                               reinterpret_cast<DWORD_PTR>(description))) {
            RemovePropW(controle, Propriete);
            delete description;
            // Leaves without the event, because no new description can be read.
            return;
        }
    }
    // Comes last, so that a reader asking at once gets the text just stored.
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, controle, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace

void Annoncer(HWND controle, std::string_view texte) {
    Decrire(controle, Large(texte));
}

// On a control that was never described this creates no string and no subclass, but still sends
// the event.
void Taire(HWND controle) {
    Decrire(controle, {});
}
