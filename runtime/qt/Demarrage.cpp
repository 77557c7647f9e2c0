// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qt/Demarrage.h"

#include "runtime/LigneCommande.h"
#include "runtime/qt/Francais.h"
#include "runtime/qt/Plateforme.h"
#include "runtime/qt/Texte.h"

#include <QApplication>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Passes the length because a string_view need not end with a zero.
void Ecrire(std::FILE* flux, std::string_view texte) {
    std::fwrite(texte.data(), 1, texte.size(), flux);
    std::fflush(flux);
}

// Une fenêtre sans parent (A Propos, par exemple) n'appartient à personne : quand quit()
// arrête la boucle, elle resterait. Les fenêtres à parent partent avec lui.
void DetruireLesFenetres() {
    // Destroying one window may destroy another of the list. Its QPointer then becomes null, and
    // deleting null does nothing.
    QList<QPointer<QWidget>> restantes;
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (!fenetre->parentWidget())
            restantes.append(fenetre);
    for (const QPointer<QWidget>& fenetre : restantes)
        delete fenetre.data();
}

// Writable arrays, because argv holds char*, and static ones, so they outlive the QApplication.
char optionPlateforme[] = "-platform";
char plateformeWayland[] = "wayland";

} // namespace

int Demarrer(int argc, char** argv, const Projet& projet) {
    // No list of toolkit options is given, so "-platform xcb" is a usage error here.
    const Commande commande = LireLigneCommande(argc, argv, projet.Commande);
    switch (commande.Faire) {
    case Commande::Suite::Aide:
        Ecrire(stdout, TexteAide(projet.Commande, projet.Adresse));
        return 0;
    case Commande::Suite::Version:
        Ecrire(stdout, std::string(projet.Nom) + " " + std::string(projet.Version) + "\n");
        return 0;
    case Commande::Suite::Erreur:
        Ecrire(stderr, commande.Erreur + "\n");
        return 2;
    case Commande::Suite::Lancer:
        break;
    }

    // A copy of the pointers: the insertion below leaves the caller's argv as it was.
    std::vector<char*> arguments(argv, argv + argc);
    switch (ChoisirPlateforme(commande, LireEnvironnement())) {
    case Plateforme::Aucune:
        Ecrire(stderr, std::string(MessageSansAffichage) + "\n");
        return 1;
    case Plateforme::Wayland:
        // Goes right after the program name, which must be present: {"velquin"} becomes
        // {"velquin", "-platform", "wayland"}.
        arguments.insert(arguments.begin() + 1, {optionPlateforme, plateformeWayland});
        break;
    case Plateforme::Laisser:
        break;
    }
    // Counted before the closing null is added, since argc does not include it.
    int nombre = int(arguments.size());
    arguments.push_back(nullptr);

    // QApplication keeps references to both the count and the array. They are declared before it,
    // hence destroyed after it, and the vector must not grow from here on.
    QApplication application(nombre, arguments.data());
    ParlerFrancais(application);
    QApplication::setApplicationName(Texte(projet.Nom));
    QApplication::setApplicationVersion(Texte(projet.Version));
    QGuiApplication::setDesktopFileName(Texte(projet.Bureau));
    QApplication::setWindowIcon(projet.Icone());

    // From here the window destroys itself on closing, so the unique_ptr has to give it up.
    QPointer<QWidget> fenetre = projet.FenetreDemarrage().release();
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->show();
    const int code = QApplication::exec();
    // Must run while the QApplication still exists, as no widget may outlive it.
    DetruireLesFenetres();
    return code;
}
