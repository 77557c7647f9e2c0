// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/runtime/Accessibilite.h"

#include "win32/runtime/ALaDemande.h"
#include "win32/runtime/SousClasse.h"
#include "win32/runtime/Texte.h"

#include <oleacc.h>
#include <string>

namespace {

// oleacc et oleaut32 ne servent que quand un lecteur d'écran interroge un contrôle : chargés à
// sa première question, ils ne pèsent pas sur chaque démarrage.
template <class Fonction> Fonction* Oleacc(const char* nom) {
    return ALaDemande<Fonction>(L"oleacc.dll", nom);
}

// Ce qu'on ajoute à l'objet accessible standard d'un contrôle ; vide ou nul : le sien.
struct Annotations {
    std::wstring Nom, Description;
    LONG Role = 0;
};

// L'objet accessible standard du contrôle, nos annotations en plus. Celles de IAccPropServices
// diraient la même chose sous Windows, mais Wine ne les a pas et n'y sert l'objet standard
// d'aucune fenêtre d'un autre programme : l'objet est à nous, servi par le contrôle lui-même, et
// les essais le lisent comme un lecteur d'écran.
class Annote final : public IAccessible {
public:
    // Takes over the caller's reference to the standard object, without AddRef. The annotations
    // are a copy: an object already handed to a reader outlives those of the control and does not
    // see their later changes.
    Annote(IAccessible* standard, Annotations annotations)
        : standard_(standard)
        , annotations_(std::move(annotations)) {}
    // A copy would release the same standard object twice.
    Annote(const Annote&) = delete;
    Annote& operator=(const Annote&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** objet) override {
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
            *objet = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // Rien d'autre : une interface de l'objet standard (IMarshal…) le ferait passer pour
        // nous, et COM le servirait à notre place.
        *objet = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because the member no longer exists once the object has
        // deleted itself.
        const LONG reste = InterlockedDecrement(&references_);
        if (reste == 0)
            delete this;
        return ULONG(reste);
    }

    // From here on, whatever has no annotation goes to the standard object as is, with its result
    // code. Only description, name and role can be answered here.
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

    // An annotation speaks for the control itself: a question about a child element, or an empty
    // annotation, gets the standard answer.
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT qui, BSTR* description) override {
        if (!Soi(qui) || annotations_.Description.empty())
            return standard_->get_accDescription(qui, description);
        return Copier(annotations_.Description, description);
    }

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
        if (!Soi(v) || annotations_.Nom.empty())
            return standard_->get_accName(v, b);
        return Copier(annotations_.Nom, b);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT v, BSTR* b) override {
        return standard_->get_accValue(v, b);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT v, VARIANT* r) override {
        // Zero means that no role was set, so the standard one is kept.
        if (!Soi(v) || annotations_.Role == 0)
            return standard_->get_accRole(v, r);
        *r = VARIANT{}; // vide, comme VariantInit le ferait
        r->vt = VT_I4;
        r->lVal = annotations_.Role;
        return S_OK;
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
    // Goes to the standard object and leaves the annotation alone: while one is set, get_accName
    // keeps returning it.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT v, BSTR b) override {
        return standard_->put_accName(v, b);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT v, BSTR b) override {
        return standard_->put_accValue(v, b);
    }

private:
    // Private, so that the object can neither live on the stack nor be deleted from outside:
    // Release alone ends it, and gives back the reference taken by the constructor.
    ~Annote() { standard_->Release(); }

    // The type is tested first, since lVal means something only for a VT_I4.
    static bool Soi(const VARIANT& qui) { return qui.vt == VT_I4 && qui.lVal == CHILDID_SELF; }
    // COM makes the caller free the returned string with SysFreeString, so it has to be a real
    // BSTR, allocated by oleaut32, and never a pointer into our own text.
    static HRESULT Copier(const std::wstring& texte, BSTR* copie) {
        using Allouer = BSTR WINAPI(const OLECHAR*, UINT);
        // Looked up once, at the first text requested. If the function cannot be found, every copy
        // reports E_OUTOFMEMORY.
        static Allouer* const allouer = ALaDemande<Allouer>(L"oleaut32.dll", "SysAllocStringLen");
        *copie = allouer ? allouer(texte.data(), UINT(texte.size())) : nullptr;
        return *copie ? S_OK : E_OUTOFMEMORY;
    }

    IAccessible* standard_;
    Annotations annotations_;
    // Starts at one for its creator, Procedure, which gives that reference back once the object
    // has been served.
    LONG references_ = 1;
};

// This name serves both to install the subclass and to pass messages on from it; the two uses must
// agree.
constexpr const wchar_t* SousClasseLecteurs = L"VelquinLecteurs";
// Les annotations du contrôle, que lit sa sous-classe.
constexpr const wchar_t* Propriete = L"VelquinAnnotations";

// Answers the request for the client object with an annotated one, frees the annotations when the
// window dies, and passes everything else down the chain.
LRESULT CALLBACK Procedure(HWND controle, UINT message, WPARAM w, LPARAM l) {
    auto* annotations = static_cast<Annotations*>(GetPropW(controle, Propriete));
    // OBJID_CLIENT is a negative 32-bit value, and a 64-bit lParam may carry it with or without
    // sign extension; the cast compares just the low 32 bits.
    if (annotations && message == WM_GETOBJECT && LONG(l) == OBJID_CLIENT) {
        using Standard = HRESULT WINAPI(HWND, LONG, REFIID, void**);
        using Servir = LRESULT WINAPI(REFIID, WPARAM, LPUNKNOWN);
        static Standard* const standardDe = Oleacc<Standard>("CreateStdAccessibleObject");
        static Servir* const servir = Oleacc<Servir>("LresultFromObject");
        IAccessible* standard = nullptr;
        // If a function is missing or the standard object cannot be created, the message continues
        // below and the control answers without annotations.
        if (standardDe && servir &&
            SUCCEEDED(standardDe(controle, OBJID_CLIENT, IID_IAccessible,
                                 reinterpret_cast<void**>(&standard)))) {
            auto* annote = new Annote(standard, *annotations);
            // The value is encoded for the asking process and must be returned unchanged.
            // LresultFromObject holds its own reference, hence the Release that follows.
            const LRESULT r = servir(IID_IAccessible, w, annote);
            annote->Release();
            return r;
        }
    }
    // The last message a window receives, so nothing will ask for the annotations afterwards. The
    // property goes first, so that it never points to freed memory; deleting null does nothing.
    if (message == WM_NCDESTROY) {
        RemovePropW(controle, Propriete);
        delete annotations;
    }
    // WM_NCDESTROY is passed on too, so that the rest of the chain can do its own cleanup.
    return SousClasseSuivante(controle, SousClasseLecteurs, message, w, l);
}

// Les annotations du contrôle, créées à la première ; nullptr si la sous-classe manque.
Annotations* AnnotationsDe(HWND controle) {
    // One block per control, held by its window property: name, role and description set by
    // separate calls add up instead of replacing one another.
    if (auto* annotations = static_cast<Annotations*>(GetPropW(controle, Propriete)))
        return annotations;
    auto* annotations = new Annotations;
    // Set before the subclass, which reads it at each message. Until both are in place the block
    // belongs to this function, which frees it on either failure.
    if (!SetPropW(controle, Propriete, annotations)) {
        delete annotations;
        return nullptr;
    }
    if (!PoserSousClasse(controle, SousClasseLecteurs, &Procedure)) {
        RemovePropW(controle, Propriete);
        delete annotations;
        return nullptr;
    }
    return annotations;
}

// The text is stored before the event is raised, because a reader reacts to the event by asking
// for the description and must find the new one.
void Decrire(HWND controle, std::wstring texte) {
    if (Annotations* annotations = AnnotationsDe(controle))
        annotations->Description = std::move(texte);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, controle, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace

// No event is raised: the name is read at the next query, so it is best set before the control
// gets the focus. An empty name brings back the control's own.
void NommerPourLecteurs(HWND controle, std::string_view nom) {
    if (Annotations* annotations = AnnotationsDe(controle))
        annotations->Nom = Texte(nom);
}

// Changes only the announced role, with no event; how the control behaves or is drawn is not
// affected.
void AnnoncerCommeLien(HWND controle) {
    if (Annotations* annotations = AnnotationsDe(controle))
        annotations->Role = ROLE_SYSTEM_LINK;
}

void Annoncer(HWND controle, std::string_view texte) {
    Decrire(controle, Texte(texte));
}

// An empty description sends readers back to the standard object's own, and the event still tells
// them that it changed.
void Taire(HWND controle) {
    Decrire(controle, {});
}
