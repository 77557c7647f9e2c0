// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/runtime/FenetreDeTable.h"

#include "forms/Allongement.h"
#include "forms/Apparence.h"
#include "forms/Empilement.h"
#include "forms/Pixels.h"
#include "win32/resources/Icone.h"
#include "win32/runtime/Accessibilite.h"
#include "win32/runtime/Controles.h"
#include "win32/runtime/Couleurs.h"
#include "win32/runtime/Identifiants.h"
#include "win32/runtime/Polices.h"
#include "win32/runtime/Texte.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Les fenêtres de table ouvertes : à zéro, la boucle des messages s'arrête.
int FeuillesOuvertes = 0;

constexpr DWORD Style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

void Enregistrer(const wchar_t* classe, WNDPROC procedure) {
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.style = CS_HREDRAW | CS_VREDRAW;
    c.lpfnWndProc = procedure;
    c.hInstance = GetModuleHandleW(nullptr);
    c.hIcon = IconeProgramme(GetSystemMetrics(SM_CXICON));
    c.hIconSm = IconeProgramme(GetSystemMetrics(SM_CXSMICON));
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // Le fond des fenêtres de table et des étiquettes sans couleur : la face des boutons du thème.
    c.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    c.lpszClassName = classe;
    RegisterClassExW(&c); // déjà faite pour une seconde fenêtre A Propos : sans effet
}

// Les fenêtres qui défilent, et ce qui leur dit où va le focus : Windows le dit à tout le
// processus, pas au parent du contrôle.
std::vector<FenetreDeTable*> QuiDefilent;
HWINEVENTHOOK CrochetFocus = nullptr;

// La zone de travail de l'écran de la fenêtre : l'écran sans la barre des tâches.
RECT ZoneDeTravail(HWND fenetre) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromWindow(fenetre, MONITOR_DEFAULTTOPRIMARY), &info))
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &info.rcWork, 0);
    return info.rcWork;
}

// Des pixels de l'écran en twips : une place en tient au plus autant, un texte au moins autant.
int TwipsDans(int pixels, int ppp) {
    return pixels * TwipsParPouce / ppp;
}
int TwipsPour(int pixels, int ppp) {
    return (pixels * TwipsParPouce + ppp - 1) / ppp;
}

// La hauteur en pixels du texte d'une étiquette qui se replie (ou d'un lien), à cette largeur ;
// 0 pour les autres contrôles, qui gardent la leur.
int HauteurDuTexte(HWND controle, const Controle& ligne, HFONT police, int largeur) {
    const bool replie =
        ligne.Sorte == Genre::Lien ||
        (ligne.Sorte == Genre::Etiquette && (ligne.Replie || ligne.Aligne == Alignement::Centre));
    const int longueur = GetWindowTextLengthW(controle);
    if (!replie || longueur <= 0)
        return 0;
    std::wstring texte(std::size_t(longueur) + 1, L'\0');
    texte.resize(std::size_t(GetWindowTextW(controle, texte.data(), int(texte.size()))));
    if (!police)
        police = reinterpret_cast<HFONT>(SendMessageW(controle, WM_GETFONT, 0, 0));
    HDC dc = GetDC(controle);
    HGDIOBJ avant = police ? SelectObject(dc, police) : nullptr;
    RECT r{0, 0, largeur, 0};
    DrawTextW(dc, texte.c_str(), int(texte.size()), &r,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL);
    if (avant)
        SelectObject(dc, avant);
    ReleaseDC(controle, dc);
    return int(r.bottom - r.top);
}

} // namespace

int FenetreDeTable::Ouvertes() {
    return FeuillesOuvertes;
}

FenetreDeTable::~FenetreDeTable() {
    std::erase(QuiDefilent, this);
    if (QuiDefilent.empty() && CrochetFocus) {
        UnhookWinEvent(CrochetFocus);
        CrochetFocus = nullptr;
    }
    for (const auto& [couleur, pinceau] : pinceaux_)
        DeleteObject(pinceau);
}

void FenetreDeTable::Creer() {
    Enregistrer(classe_, &Procedure);
    const std::wstring titre = Texte(titre_);
    // fenetre_ est posée dès WM_NCCREATE, pour les messages qui précèdent le retour.
    if (!CreateWindowExW(0, classe_, titre.c_str(), Style, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr),
                         this))
        return;
    vivante_ = true;
    ppp_ = int(GetDpiForWindow(fenetre_));
    for (std::size_t i = 0; i < lignes_.size(); ++i)
        controles_.push_back(
            CreerControle(fenetre_, lignes_[i], PremierIdentifiant + int(i), ppp_));
    Ordonner();
    for (std::size_t i = 0; i < lignes_.size(); ++i) {
        const std::string_view nom = NomPourLecteurs(lignes_, lignes_[i]);
        if (!nom.empty())
            NommerPourLecteurs(controles_[i], nom);
        if (lignes_[i].Sorte == Genre::Lien)
            AnnoncerCommeLien(controles_[i]);
    }
    PlacerControles(Placement::HabillerSeulement);
    // Le focus se voit dès l'ouverture, même avant la première touche.
    SendMessageW(fenetre_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

void FenetreDeTable::Ordonner() {
    // L'ordre de tabulation est celui des fenêtres sœurs. Chaque contrôle de la liste passe en
    // dernier, précédé de l'étiquette qui le nomme : un lecteur d'écran qui ne lit pas le nom
    // donné à la zone la nomme d'après l'étiquette juste avant elle.
    std::vector<bool> place(lignes_.size(), false);
    const auto enDernier = [this, &place](const ::Controle* ligne) {
        const auto rang = std::size_t(ligne - lignes_.data());
        if (place[rang])
            return;
        SetWindowPos(controles_[rang], HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        place[rang] = true;
    };
    for (std::string_view nom : tabulation_) {
        const auto ligne = std::find_if(lignes_.begin(), lignes_.end(),
                                        [nom](const ::Controle& c) { return c.Nom == nom; });
        if (ligne == lignes_.end())
            continue;
        if (const ::Controle* etiquette = EtiquetteDe(lignes_, *ligne))
            enDernier(etiquette);
        enDernier(&*ligne);
    }
    for (const ::Controle& ligne : lignes_)
        enDernier(&ligne);
}

void FenetreDeTable::PlacerControles(Placement placement) {
    polices_.clear();
    for (const ::Controle& ligne : lignes_)
        polices_.push_back(ligne.Fonte ? PoliceDe(*ligne.Fonte, ppp_) : nullptr);
    // La place que laisse l'écran à la zone cliente, bords et barre de titre ôtés.
    const RECT travail = ZoneDeTravail(fenetre_);
    RECT bords{0, 0, 0, 0};
    AdjustWindowRectExForDpi(&bords, Style, FALSE, 0, UINT(ppp_));
    const int place = int(travail.right - travail.left) - int(bords.right - bords.left);
    const int hauteurPossible = int(travail.bottom - travail.top) - int(bords.bottom - bords.top);
    const auto disposer = [&](int largeur) {
        DispositionChoisie d = Disposer(lignes_, client_, tabulation_, {TwipsDans(largeur, ppp_)});
        if (d.Empilee) {
            std::vector<int> hauteurs;
            hauteurs.reserve(d.Places.size());
            for (const Place& p : d.Places)
                hauteurs.push_back(
                    TwipsPour(HauteurDuTexte(controles_[p.Rang], lignes_[p.Rang], polices_[p.Rang],
                                             EnPixels(p.Cadre, ppp_).Largeur),
                              ppp_));
            Allonger(d, hauteurs);
        }
        return d;
    };
    DispositionChoisie d = disposer(place);
    // Plus haute que l'écran, la fenêtre défile : sa barre prend sa place à droite.
    const int barre = GetSystemMetricsForDpi(SM_CXVSCROLL, UINT(ppp_));
    const bool defile = EnPixels(d.Client.Hauteur, ppp_) > hauteurPossible;
    if (defile)
        d = disposer(place - barre);
    empilee_ = d.Empilee;
    defilement_ = 0;
    for (const Place& p : d.Places) {
        const std::size_t i = p.Rang;
        if (placement == Placement::HabillerSeulement && !d.Empilee)
            Habiller(controles_[i], lignes_[i], ppp_, polices_[i]);
        else
            Placer(controles_[i], lignes_[i], p.Cadre, ppp_, polices_[i]);
    }
    contenu_ = defile ? EnPixels(d.Client.Hauteur, ppp_) : 0;
    const LONG_PTR style = GetWindowLongPtrW(fenetre_, GWL_STYLE);
    const bool barreChangee = defile != ((style & WS_VSCROLL) != 0);
    if (barreChangee)
        SetWindowLongPtrW(fenetre_, GWL_STYLE, defile ? style | WS_VSCROLL : style & ~WS_VSCROLL);
    RECT cadre{0, 0, EnPixels(d.Client.Largeur, ppp_) + (defile ? barre : 0),
               defile ? hauteurPossible : EnPixels(d.Client.Hauteur, ppp_)};
    AdjustWindowRectExForDpi(&cadre, Style, FALSE, 0, UINT(ppp_));
    const int largeur = cadre.right - cadre.left, hauteur = cadre.bottom - cadre.top;
    // Là où Windows l'a mise, sauf ce qui sortirait de l'écran : ramenée dedans.
    RECT ici{};
    GetWindowRect(fenetre_, &ici);
    const int gauche =
        std::max<int>(travail.left, std::min<int>(ici.left, travail.right - largeur));
    const int haut = std::max<int>(travail.top, std::min<int>(ici.top, travail.bottom - hauteur));
    SetWindowPos(fenetre_, nullptr, gauche, haut, largeur, hauteur,
                 SWP_NOZORDER | SWP_NOACTIVATE | (barreChangee ? SWP_FRAMECHANGED : 0) |
                     (gauche == ici.left && haut == ici.top ? SWP_NOMOVE : 0));
    Borner();
    const auto suivie = std::find(QuiDefilent.begin(), QuiDefilent.end(), this);
    if (defile && suivie == QuiDefilent.end())
        QuiDefilent.push_back(this);
    else if (!defile && suivie != QuiDefilent.end())
        QuiDefilent.erase(suivie);
    // Le focus qui passe à un contrôle caché, par Tab, un clic ou le programme, fait défiler
    // jusqu'à lui.
    if (!QuiDefilent.empty() && !CrochetFocus)
        CrochetFocus =
            SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, &FocusChange,
                            GetCurrentProcessId(), GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT);
}

void CALLBACK FenetreDeTable::FocusChange(HWINEVENTHOOK, DWORD, HWND controle, LONG objet, LONG,
                                          DWORD, DWORD) {
    if (objet != OBJID_CLIENT || !controle)
        return;
    const HWND racine = GetAncestor(controle, GA_ROOT);
    for (FenetreDeTable* fenetre : QuiDefilent)
        if (fenetre->fenetre_ == racine)
            fenetre->MontrerControle(controle);
}

void FenetreDeTable::Borner() {
    if (contenu_ == 0)
        return;
    RECT client{};
    GetClientRect(fenetre_, &client);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMax = contenu_ - 1;
    info.nPage = UINT(client.bottom);
    info.nPos = defilement_;
    SetScrollInfo(fenetre_, SB_VERT, &info, TRUE);
    Defiler(defilement_);
}

void FenetreDeTable::Defiler(int position) {
    RECT client{};
    GetClientRect(fenetre_, &client);
    position = std::clamp(position, 0, std::max(0, contenu_ - int(client.bottom)));
    if (position == defilement_)
        return;
    ScrollWindowEx(fenetre_, 0, defilement_ - position, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    defilement_ = position;
    SetScrollPos(fenetre_, SB_VERT, position, TRUE);
}

void FenetreDeTable::DefilerPar(WORD action) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(fenetre_, SB_VERT, &info);
    const int pas = EnPixels(2 * EcartEmpile, ppp_), page = int(info.nPage);
    switch (action) {
    case SB_LINEUP:
        Defiler(defilement_ - pas);
        break;
    case SB_LINEDOWN:
        Defiler(defilement_ + pas);
        break;
    case SB_PAGEUP:
        Defiler(defilement_ - page);
        break;
    case SB_PAGEDOWN:
        Defiler(defilement_ + page);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        Defiler(info.nTrackPos);
        break;
    case SB_TOP:
        Defiler(0);
        break;
    case SB_BOTTOM:
        Defiler(contenu_);
        break;
    default:
        break;
    }
}

void FenetreDeTable::MontrerControle(HWND controle) {
    while (controle && GetParent(controle) != fenetre_)
        controle = GetParent(controle);
    if (contenu_ == 0 || !controle)
        return;
    RECT r{}, client{};
    GetWindowRect(controle, &r);
    MapWindowPoints(HWND_DESKTOP, fenetre_, reinterpret_cast<POINT*>(&r), 2);
    GetClientRect(fenetre_, &client);
    const int marge = EnPixels(MargeEmpilee, ppp_);
    if (r.top < marge)
        Defiler(defilement_ + int(r.top) - marge);
    else if (r.bottom + marge > client.bottom)
        Defiler(defilement_ + int(r.bottom + marge - client.bottom));
}

void FenetreDeTable::Montrer(int commande) {
    // Les textes du chargement posés (l'introduction de Form1), une fenêtre empilée mesure ceux
    // qui se replient.
    if (empilee_ && !montree_)
        PlacerControles();
    montree_ = true;
    if (IsIconic(fenetre_))
        ShowWindow(fenetre_, SW_RESTORE);
    else
        ShowWindow(fenetre_, commande);
    SetForegroundWindow(fenetre_);
    BringWindowToTop(fenetre_);
}

HWND FenetreDeTable::Controle(std::string_view nom) const {
    for (std::size_t i = 0; i < lignes_.size(); ++i)
        if (lignes_[i].Nom == nom)
            return controles_[i];
    return nullptr;
}

std::size_t FenetreDeTable::Rang(HWND controle) const {
    while (controle && GetParent(controle) != fenetre_)
        controle = GetParent(controle);
    const auto trouve = std::find(controles_.begin(), controles_.end(), controle);
    return controle ? std::size_t(trouve - controles_.begin()) : lignes_.size();
}

HBRUSH FenetreDeTable::Pinceau(COLORREF couleur) {
    auto& pinceau = pinceaux_[couleur];
    if (!pinceau)
        pinceau = CreateSolidBrush(couleur);
    return pinceau;
}

LRESULT FenetreDeTable::Colorer(UINT message, HDC dc, HWND controle) {
    const std::size_t rang = Rang(controle);
    if (rang >= lignes_.size() || (!lignes_[rang].CouleurTexte && !lignes_[rang].CouleurFond))
        return DefWindowProcW(fenetre_, message, reinterpret_cast<WPARAM>(dc),
                              reinterpret_cast<LPARAM>(controle));
    const ::Controle& ligne = lignes_[rang];
    // Sans couleur dans la table, celles du thème pour ce genre de contrôle.
    const bool zone = message == WM_CTLCOLOREDIT;
    const COLORREF duTheme = GetSysColor(zone ? COLOR_WINDOWTEXT : COLOR_BTNTEXT);
    const COLORREF texte = ligne.CouleurTexte ? EnCouleur(*ligne.CouleurTexte) : duTheme;
    const COLORREF fond = ligne.CouleurFond ? EnCouleur(*ligne.CouleurFond)
                                            : GetSysColor(zone ? COLOR_WINDOW : COLOR_BTNFACE);
    SetTextColor(dc, TexteLisible(ligne, texte, fond));
    SetBkColor(dc, fond);
    return reinterpret_cast<LRESULT>(Pinceau(fond));
}

void FenetreDeTable::DessinerBouton(std::size_t rang, const DRAWITEMSTRUCT& d) {
    const ::Controle& ligne = lignes_[rang];
    const bool enfonce = (d.itemState & ODS_SELECTED) != 0;
    const bool focus = (d.itemState & ODS_FOCUS) != 0;
    HDC dc = d.hDC;
    RECT r = d.rcItem;
    const COLORREF face = EnCouleur(*ligne.CouleurFond);
    const Rvb rvb{GetRValue(face), GetGValue(face), GetBValue(face)};
    FillRect(dc, &r, Pinceau(enfonce ? EnCouleur(Apparence::Enfoncee(rvb)) : face));
    const int bord = focus ? Apparence::EpaisseurAuFocus : Apparence::EpaisseurDuBord;
    HBRUSH cadre = Pinceau(EnCouleur(focus ? Apparence::TraitDeFocus : Apparence::BordDeBouton));
    for (int i = 0; i < bord; ++i) {
        FrameRect(dc, &r, cadre);
        InflateRect(&r, -1, -1);
    }
    HGDIOBJ avant = polices_[rang] ? SelectObject(dc, polices_[rang]) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    const COLORREF duTheme = GetSysColor(COLOR_BTNTEXT);
    SetTextColor(
        dc,
        TexteLisible(ligne, ligne.CouleurTexte ? EnCouleur(*ligne.CouleurTexte) : duTheme, face));
    const std::wstring texte = Texte(ligne.Texte);
    RECT zone = d.rcItem;
    if (enfonce)
        OffsetRect(&zone, 1, 1);
    DrawTextW(dc, texte.c_str(), int(texte.size()), &zone,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // Le rectangle pointillé du focus, toujours, même quand Windows le cache à la souris.
    if (focus) {
        InflateRect(&r, -2, -2);
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, face);
        DrawFocusRect(dc, &r);
    }
    if (avant)
        SelectObject(dc, avant);
}

void FenetreDeTable::DessinerImage(std::size_t, const DRAWITEMSTRUCT&) {}

void FenetreDeTable::Echap() {}

void FenetreDeTable::Activer(WPARAM w) {
    if (LOWORD(w) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(fenetre_, focus))
            focus_ = focus;
        return;
    }
    if (HIWORD(w) != 0) // réduite
        return;
    if (!focus_ || !IsWindow(focus_))
        focus_ = tabulation_.empty() ? nullptr : Controle(tabulation_.front());
    if (focus_)
        SetFocus(focus_);
}

LRESULT FenetreDeTable::Traiter(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        return Colorer(message, reinterpret_cast<HDC>(w), reinterpret_cast<HWND>(l));
    case WM_DRAWITEM: {
        const auto& d = *reinterpret_cast<const DRAWITEMSTRUCT*>(l);
        const std::size_t rang = Rang(d.hwndItem);
        if (rang >= lignes_.size())
            break;
        if (d.CtlType == ODT_BUTTON)
            DessinerBouton(rang, d);
        else if (d.CtlType == ODT_STATIC)
            DessinerImage(rang, d);
        return TRUE;
    }
    case WM_COMMAND: {
        // Échap, que IsDialogMessage traduit en IDCANCEL ; Entrée hors d'un bouton donne IDOK,
        // qui ne fait rien. Le reste vient d'un contrôle de la table, qui se nomme.
        if (LOWORD(w) == IDCANCEL) {
            Echap();
            return 0;
        }
        auto* controle = reinterpret_cast<HWND>(l);
        const std::size_t rang = Rang(controle);
        if (controle && rang < lignes_.size() && GetParent(controle) == fenetre_ &&
            std::size_t(LOWORD(w)) == std::size_t(PremierIdentifiant) + rang) {
            // Un bouton peint par nous (BS_OWNERDRAW) dit un second clic rapide par
            // BN_DOUBLECLICKED seul : c'est un appui de plus, comme sur les autres boutons.
            const UINT code = lignes_[rang].Sorte == Genre::Bouton && HIWORD(w) == BN_DOUBLECLICKED
                                  ? UINT(BN_CLICKED)
                                  : UINT(HIWORD(w));
            Notification(rang, code);
        }
        return 0;
    }
    case WM_ACTIVATE:
        Activer(w);
        return 0;
    case WM_VSCROLL:
        DefilerPar(LOWORD(w));
        return 0;
    case WM_MOUSEWHEEL:
        if (contenu_ != 0) {
            Defiler(defilement_ -
                    GET_WHEEL_DELTA_WPARAM(w) * EnPixels(4 * EcartEmpile, ppp_) / WHEEL_DELTA);
            return 0;
        }
        break;
    case WM_SIZE:
        Borner();
        break;
    case WM_DPICHANGED: {
        ppp_ = HIWORD(w);
        const auto* propose = reinterpret_cast<const RECT*>(l);
        PlacerControles();
        SetWindowPos(fenetre_, nullptr, propose->left, propose->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(fenetre_, message, w, l);
}

LRESULT CALLBACK FenetreDeTable::Procedure(HWND fenetre, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* fenetreDeTable =
            static_cast<FenetreDeTable*>(reinterpret_cast<const CREATESTRUCTW*>(l)->lpCreateParams);
        fenetreDeTable->fenetre_ = fenetre;
        SetWindowLongPtrW(fenetre, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(fenetreDeTable));
        ++FeuillesOuvertes;
    }
    auto* fenetreDeTable =
        reinterpret_cast<FenetreDeTable*>(GetWindowLongPtrW(fenetre, GWLP_USERDATA));
    if (!fenetreDeTable)
        return DefWindowProcW(fenetre, message, w, l);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(fenetre, GWLP_USERDATA, 0);
        // Une création manquée laisse l'objet à qui l'a demandée.
        fenetreDeTable->fenetre_ = nullptr;
        if (fenetreDeTable->vivante_)
            delete fenetreDeTable;
        if (--FeuillesOuvertes == 0)
            PostQuitMessage(0);
        return DefWindowProcW(fenetre, message, w, l);
    }
    return fenetreDeTable->Traiter(message, w, l);
}
