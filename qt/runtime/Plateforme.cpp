// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/Plateforme.h"

#include "runtime/LigneCommande.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

std::string Variable(const char* nom) {
    const char* valeur = std::getenv(nom);
    return valeur ? valeur : "";
}

// Une prise Unix qui accepte la connexion ; abstraite, son nom commence par un octet nul.
enum class Prise { Fichier, Abstraite };
bool PriseJoignable(std::string_view chemin, Prise genre) {
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const std::size_t debut = genre == Prise::Abstraite ? 1 : 0;
    if (chemin.empty() || debut + chemin.size() >= sizeof adresse.sun_path)
        return false;
    std::memcpy(adresse.sun_path + debut, chemin.data(), chemin.size());
    const int prise = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (prise < 0)
        return false;
    const auto taille = socklen_t(offsetof(sockaddr_un, sun_path) + debut + chemin.size());
    const bool reussi = ::connect(prise, reinterpret_cast<const sockaddr*>(&adresse), taille) == 0;
    ::close(prise);
    return reussi;
}

} // namespace

Environnement LireEnvironnement() {
    return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"),
            Variable("XDG_RUNTIME_DIR"), std::getenv("WAYLAND_SOCKET") != nullptr};
}

namespace {

enum class EtatEcranX { Repond, Distant, Muet };

EtatEcranX SonderEcranX(std::string_view ecran) {
    // [hôte]:numéro[.écran] ; l'hôte vide ou « unix » désigne la prise locale.
    const auto deuxPoints = ecran.rfind(':');
    if (deuxPoints == std::string_view::npos)
        return EtatEcranX::Muet;
    const std::string_view hote = ecran.substr(0, deuxPoints);
    std::string_view numero = ecran.substr(deuxPoints + 1);
    numero = numero.substr(0, numero.find('.'));
    if (numero.empty() || numero.find_first_not_of("0123456789") != std::string_view::npos)
        return EtatEcranX::Muet;
    if (hote.starts_with('/'))
        return PriseJoignable(hote, Prise::Fichier) ? EtatEcranX::Repond : EtatEcranX::Muet;
    if (!hote.empty() && hote != "unix")
        return EtatEcranX::Distant;
    const std::string chemin = "/tmp/.X11-unix/X" + std::string(numero);
    return PriseJoignable(chemin, Prise::Abstraite) || PriseJoignable(chemin, Prise::Fichier)
               ? EtatEcranX::Repond
               : EtatEcranX::Muet;
}

} // namespace

bool EcranXJoignable(std::string_view ecran) {
    return SonderEcranX(ecran) != EtatEcranX::Muet;
}

bool EcranXLocalRepond(std::string_view ecran) {
    return SonderEcranX(ecran) == EtatEcranX::Repond;
}

std::string EcranDemande(const LigneCommande& commande, const Environnement& environnement) {
    const std::string* ecran = ValeurTransmise(commande, "display");
    return ecran && !ecran->empty() ? *ecran : environnement.Ecran;
}

bool WaylandJoignable(std::string_view nom, std::string_view dossier) {
    if (nom.starts_with('/'))
        return PriseJoignable(nom, Prise::Fichier);
    if (dossier.empty())
        return false;
    return PriseJoignable(std::string(dossier) + "/" + std::string(nom), Prise::Fichier);
}

Plateforme ChoisirPlateforme(const LigneCommande& commande, const Environnement& environnement) {
    if (ValeurTransmise(commande, "platform") || !environnement.Plateforme.empty())
        return Plateforme::Laisser;
    if (EcranXJoignable(EcranDemande(commande, environnement)))
        return Plateforme::Laisser;
    if (environnement.PriseWayland ||
        (!environnement.Wayland.empty() &&
         WaylandJoignable(environnement.Wayland, environnement.Dossier)))
        return Plateforme::Wayland;
    return Plateforme::Aucune;
}

std::string PlateformeDemandee(const LigneCommande& commande, const Environnement& environnement) {
    const std::string* option = ValeurTransmise(commande, "platform");
    return option ? *option : environnement.Plateforme;
}

std::string MessageEchecPlateforme(std::string_view demandee, std::string_view ecranQuiRepond) {
    if (!demandee.empty())
        return "Velquin est un programme graphique : la plateforme d'affichage « " +
               std::string(demandee) + " » n'a pas pu démarrer.";
    // La prise répond, la connexion échoue : le serveur refuse ce client (autorisation).
    if (!ecranQuiRepond.empty())
        return "Velquin est un programme graphique : l'affichage X11 « " +
               std::string(ecranQuiRepond) + " » a refusé la connexion.";
    return std::string(MessageSansAffichage);
}

std::string MessageSansEcran(std::string_view plateforme) {
    return "Velquin est un programme graphique : la plateforme d'affichage « " +
           std::string(plateforme) + " » n'a aucun écran où montrer la fenêtre.";
}

bool PlateformeDeFenetres(std::string_view plateforme) {
    return plateforme != "vkkhrdisplay";
}
