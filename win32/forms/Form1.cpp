// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/forms/Form1.h"

#include "calc/Unites.h"
#include "forms/DispositionForm1.h"
#include "win32/forms/About.h"
#include "win32/runtime/Accessibilite.h"
#include "win32/runtime/Identifiants.h"
#include "win32/runtime/Saisie.h"
#include "win32/runtime/Texte.h"

#include <string>

namespace {

constexpr const auto& Table = DispositionForm1::Table;

constexpr std::size_t RangDe(std::string_view nom) {
    return std::size_t(IdentifiantControle(Table, nom) - PremierIdentifiant);
}

std::string Lire(HWND controle) {
    std::wstring texte(std::size_t(GetWindowTextLengthW(controle)) + 1, L'\0');
    texte.resize(std::size_t(GetWindowTextW(controle, texte.data(), int(texte.size()))));
    return Etroit(texte);
}

void Ecrire(HWND controle, std::string_view texte) {
    SetWindowTextW(controle, Large(texte).c_str());
}

} // namespace

Form1::Form1()
    : Feuille(ClasseForm1, Table) {}

void Form1::Ouvrir(int commandeAffichage) {
    auto* fenetre = new Form1;
    fenetre->Creer();
    if (!fenetre->Poignee()) {
        delete fenetre;
        return;
    }
    fenetre->Form_Load();
    fenetre->Montrer(commandeAffichage);
}

void Form1::Form_Load() {
    Label1 = Controle("Label1");
    Pret = Controle("Pret");
    Montant = Controle("Montant");
    Duree = Controle("Duree");
    Multi = Controle("Multi");
    Command1 = Controle("Command1");
    Command2 = Controle("Command2");
    Emprunt = Controle("Emprunt");
    Cout = Controle("Cout");

    for (const ::Controle& ligne : Table.Controles)
        if (ligne.Sorte == Genre::Zone)
            LimiterSaisie(Controle(ligne.Nom));
    LimiterSaisie(FindWindowExW(Multi, nullptr, L"Edit", nullptr));

    Ecrire(Label1, DispositionForm1::Introduction);
    for (const Unite& unite : Unites)
        SendMessageW(Multi, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Large(unite.Nom).c_str()));
    // Le champ montre la première unité, celle du Calculateur neuf ; choisir sans notifier.
    SendMessageW(Multi, CB_SETCURSEL, 0, 0);
}

void Form1::Commande(std::size_t rang, UINT code) {
    switch (rang) {
    case RangDe("Pret"):
        if (code == EN_CHANGE)
            Pret_Change();
        break;
    case RangDe("Montant"):
        if (code == EN_CHANGE)
            Montant_Change();
        break;
    case RangDe("Duree"):
        if (code == EN_CHANGE)
            Duree_Change();
        break;
    case RangDe("Multi"):
        // Un élément choisi dans la liste, à la souris ou aux flèches ; le champ tapé, collé
        // ou coupé. Un choix change le champ sans CBN_EDITCHANGE.
        if (code == CBN_SELCHANGE)
            Multi_Click();
        else if (code == CBN_EDITCHANGE)
            Multi_Change();
        break;
    // Un bouton peint par nous reçoit un second clic rapide comme un double-clic : c'est un
    // appui de plus, si vite qu'il suive le premier.
    case RangDe("Command1"):
        if (code == BN_CLICKED || code == BN_DOUBLECLICKED)
            Command1_Click();
        break;
    case RangDe("Command2"):
        if (code == BN_CLICKED || code == BN_DOUBLECLICKED)
            Command2_Click();
        break;
    default:
        break;
    }
}

void Form1::Pret_Change() {
    comportement_.Pret_Change(Lire(Pret));
    MontrerResultats();
}

void Form1::Montant_Change() {
    comportement_.Montant_Change(Lire(Montant));
    MontrerResultats();
}

void Form1::Duree_Change() {
    comportement_.Duree_Change(Lire(Duree));
    MontrerResultats();
}

void Form1::Multi_Click() {
    // Pendant CBN_SELCHANGE, le champ montre encore l'ancien texte : celui de l'élément choisi.
    const auto choisi = SendMessageW(Multi, CB_GETCURSEL, 0, 0);
    if (choisi == CB_ERR)
        return;
    std::wstring texte(std::size_t(SendMessageW(Multi, CB_GETLBTEXTLEN, WPARAM(choisi), 0)) + 1,
                       L'\0');
    texte.resize(std::size_t(
        SendMessageW(Multi, CB_GETLBTEXT, WPARAM(choisi), reinterpret_cast<LPARAM>(texte.data()))));
    comportement_.Multi_Click(Etroit(texte));
    MontrerResultats();
}

void Form1::Multi_Change() {
    comportement_.Multi_Change(Lire(Multi));
    MontrerResultats();
}

void Form1::Command1_Click() {
    comportement_.Command1_Click();
    MontrerResultats();
    // Un long montant se lit par son début : sa fin seule le ferait paraître mille fois plus petit.
    for (HWND resultat : {Emprunt, Cout}) {
        SendMessageW(resultat, EM_SETSEL, 0, 0);
        SendMessageW(resultat, EM_SCROLLCARET, 0, 0);
    }
}

void Form1::Command2_Click() {
    OuvrirAPropos();
}

void Form1::MontrerResultats() {
    Ecrire(Emprunt, comportement_.Emprunt());
    Ecrire(Cout, comportement_.Cout());
    if (!comportement_.Annonce().empty()) {
        Annoncer(Command1, comportement_.Annonce());
        annonce_ = true;
    } else if (annonce_) {
        Taire(Command1);
        annonce_ = false;
    }
}
