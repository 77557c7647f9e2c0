// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/Demarrage.h"

#include "qt/runtime/Francais.h"
#include "qt/runtime/GardePlateforme.h"
#include "qt/runtime/JeuDeCaracteres.h"
#include "qt/runtime/OptionsQt.h"
#include "qt/runtime/Plateforme.h"
#include "qt/runtime/PolicesEnAvance.h"
#include "qt/runtime/Texte.h"
#include "runtime/LigneCommande.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Les textes sont en UTF-8 ; le terminal lit ceux de sa locale.
bool Ecrire(std::FILE* flux, std::string_view utf8) {
    const std::string texte = DansLaLocale(utf8);
    const bool ecrit = std::fwrite(texte.data(), 1, texte.size(), flux) == texte.size();
    return std::fflush(flux) == 0 && ecrit;
}

// Une fenêtre sans parent (A Propos, par exemple) n'appartient à personne : quand quit()
// arrête la boucle, elle resterait. Les fenêtres à parent partent avec lui.
void DetruireLesFenetres() {
    QList<QPointer<QWidget>> restantes;
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (!fenetre->parentWidget())
            restantes.append(fenetre);
    for (const QPointer<QWidget>& fenetre : restantes)
        delete fenetre.data();
}

// Un bus lancé à la demande (par systemd) peut mettre un moment à répondre la première fois.
constexpr int AttenteBusMs = 3000;

char optionPlateforme[] = "-platform";
char plateformeWayland[] = "wayland";

} // namespace

int Demarrer(int argc, char** argv, const Projet& projet) {
    const LigneCommande commande = LireLigneCommande(argc, argv, projet.Executable, OptionsQt());
    if (const auto reponse = Repondre(commande, projet, Aide{AideOptionsQt}))
        return Rendre(*reponse, projet, [](bool surErreur, std::string_view texte) {
            return Ecrire(surErreur ? stderr : stdout, texte);
        });

    std::vector<char*> arguments(argv, argv + (commande.FinOptions ? argc - 1 : argc));
    const Environnement environnement = LireEnvironnement();
    switch (ChoisirPlateforme(commande, environnement)) {
    case Plateforme::Aucune:
        Ecrire(stderr, std::string(MessageSansAffichage) + "\n");
        return SortieEchec;
    case Plateforme::Wayland:
        arguments.insert(arguments.begin() + 1, {optionPlateforme, plateformeWayland});
        break;
    case Plateforme::Laisser:
        break;
    }
    int nombre = int(arguments.size());
    arguments.push_back(nullptr);

    // Le pont d'accessibilité de Qt ouvre le bus de session sur le fil des fenêtres, sans borne
    // d'attente : un bus qui accepte et se tait bloquerait la fenêtre pour toujours. Un bus qui
    // répond le fait en une fraction de milliseconde ; muet, on le cache à Qt (et aux programmes
    // lancés d'ici, qui s'y bloqueraient aussi).
    if (BusDeSessionMuet(AdresseBusDeSession(environnement), AttenteBusMs))
        ::setenv("DBUS_SESSION_BUS_ADDRESS", BusAbsent, 1);

    PolicesEnAvance polices;
    const MessagesEnFrancais messages(projet.Nom);
    const std::string ecran = EcranDemande(commande, environnement);
    GardePlateforme garde(DansLaLocale(MessageEchecPlateforme(
        PlateformeDemandee(commande, environnement), EcranXLocalRepond(ecran) ? ecran : "")));
    // Velquin n'a rien à faire restaurer : sans cela, Qt ouvre la prise de SESSION_MANAGER
    // dans son constructeur et y attend sans fin un gestionnaire de session bloqué.
    QCoreApplication::setAttribute(Qt::AA_DisableSessionManager);
    QApplication application(nombre, arguments.data());
    // linuxfb sans /dev/fb0 démarre sans écran, et Qt s'arrêterait net au show() ; vkkhrdisplay
    // n'a qu'un écran de principe, que seules des surfaces Vulkan atteignent : la fenêtre n'y
    // paraîtrait jamais.
    const QString plateforme = QGuiApplication::platformName();
    if (QGuiApplication::screens().isEmpty() || !PlateformeDeFenetres(Utf8(plateforme))) {
        garde.Oublier();
        Ecrire(stderr, MessageSansEcran(Utf8(plateforme)) + "\n");
        return SortieEchec;
    }
    if (const int profondeur = QGuiApplication::primaryScreen()->depth();
        profondeur < ProfondeurMinimale) {
        garde.Oublier();
        Ecrire(stderr, MessageCouleursInsuffisantes(Utf8(plateforme),
                                                    plateforme == u"xcb" ? ecran : "", profondeur) +
                           "\n");
        return 1;
    }
    garde.Lacher();
    ParlerFrancais(application);
    QApplication::setApplicationName(Texte(projet.Nom));
    QApplication::setApplicationVersion(Texte(projet.Version));
    QGuiApplication::setDesktopFileName(Texte(projet.Bureau));
    // Pas d'icône d'application : chaque fenêtre porte la sienne, et Qt enverrait l'une puis
    // l'autre au serveur X avant d'afficher la fenêtre.

    polices.Attendre();
    QPointer<QWidget> fenetre = projet.FenetreDemarrage().release();
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->show();
    const int code = QApplication::exec();
    DetruireLesFenetres();
    return code;
}
