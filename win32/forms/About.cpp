// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/forms/About.h"

#include "forms/DispositionAbout.h"
#include "win32/resources/Billet.h"
#include "win32/runtime/Identifiants.h"
#include "win32/runtime/Messagerie.h"

namespace {

// Runs a single About window on top of a table-driven base. OuvrirAPropos creates it on demand,
// loads its image, records it in Ouverte and shows it; later calls show the same one again.
// Notifications and drawing requests arrive with a control's rank, compared with the rank computed
// from its name. The destructor empties Ouverte, so the next call builds a new window.
constexpr const auto& Table = DispositionAbout::Table;

// Identifiers are numbered from PremierIdentifiant in table order, so subtracting it gives back
// the index into Table.Controles.
constexpr std::size_t RangDe(std::string_view nom) {
    return std::size_t(IdentifiantControle(Table, nom) - PremierIdentifiant);
}

// Vide quand la fenêtre est jetée, après OK, Échap ou la fermeture par son cadre.
About* Ouverte = nullptr;

} // namespace

About::About()
    : FenetreDeTable(ClasseAbout, Table) {}

About::~About() {
    if (billet_)
        DeleteObject(billet_);
    Ouverte = nullptr;
}

void OuvrirAPropos() {
    if (!Ouverte) {
        auto* fenetre = new About;
        fenetre->Creer();
        // Ouverte is still null here, so a failed creation leaves no dangling pointer and the next
        // call tries again.
        if (!fenetre->Poignee()) {
            delete fenetre;
            return;
        }
        fenetre->Form_Load();
        Ouverte = fenetre;
    }
    Ouverte->Montrer();
}

void About::Form_Load() {
    // The window owns this bitmap until its destructor deletes it.
    billet_ = ChargerBillet();
}

void About::Notification(std::size_t rang, UINT code) {
    if (code != BN_CLICKED)
        return;
    if (rang == RangDe("CommandOK"))
        CommandOK_Click();
    else if (rang == RangDe("Label5"))
        Label5_Click();
}

// Escape takes the same path as the OK button.
void About::Echap() {
    CommandOK_Click();
}

void About::CommandOK_Click() {
    DestroyWindow(Poignee());
}

void About::Label5_Click() {
    EcrireA(Poignee(), Ligne(Table.Controles, "Label5").Texte,
            DispositionAbout::MessageSansMessagerie);
}

void About::DessinerImage(std::size_t rang, const DRAWITEMSTRUCT& d) {
    if (rang != RangDe("Picture1"))
        return;
    // Le fond de la table, puis l'image, rognée par sa boîte, à la densité de la fenêtre.
    const ::Controle& ligne = Table.Controles[rang];
    // The table row must have a background colour, since the optional is dereferenced unchecked,
    // and it is read as a system colour number.
    HBRUSH fond = CreateSolidBrush(GetSysColor(NumeroSysteme(*ligne.CouleurFond)));
    FillRect(d.hDC, &d.rcItem, fond);
    DeleteObject(fond);
    // Saving the context lets RestoreDC undo the clipping, which would otherwise affect later
    // drawing on the same context.
    const int sauve = SaveDC(d.hDC);
    IntersectClipRect(d.hDC, d.rcItem.left, d.rcItem.top, d.rcItem.right, d.rcItem.bottom);
    PeindreBillet(d.hDC, billet_, d.rcItem, Ppp());
    RestoreDC(d.hDC, sauve);
}
