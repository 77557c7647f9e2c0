// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/Plateforme.h"

#include "runtime/LigneCommande.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/uio.h>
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
    return {Variable("QT_QPA_PLATFORM"),
            Variable("DISPLAY"),
            Variable("WAYLAND_DISPLAY"),
            Variable("XDG_RUNTIME_DIR"),
            std::getenv("WAYLAND_SOCKET") != nullptr,
            Variable("DBUS_SESSION_BUS_ADDRESS"),
            std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr};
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

std::string MessageCouleursInsuffisantes(std::string_view plateforme, std::string_view ecranX,
                                         int profondeur) {
    const std::string ou = ecranX.empty()
                               ? "l'écran de la plateforme d'affichage « " + std::string(plateforme)
                               : "l'affichage X11 « " + std::string(ecranX);
    return "Velquin est un programme graphique : " + ou + " » n'a que " +
           std::to_string(profondeur) + " bits par pixel, et il en faut au moins " +
           std::to_string(ProfondeurMinimale) + " pour dessiner la fenêtre.";
}

namespace {

enum class EtatBus { Refuse, Repond, Muet, NonSonde };

// Ce qu'écrit l'adresse D-Bus « %2F » : les octets échappés par %XX.
std::string Desechapper(std::string_view valeur) {
    std::string texte;
    for (std::size_t i = 0; i < valeur.size(); ++i) {
        if (valeur[i] == '%' && i + 2 < valeur.size()) {
            const std::string chiffres(valeur.substr(i + 1, 2));
            char* fin = nullptr;
            const long octet = std::strtol(chiffres.c_str(), &fin, 16);
            if (fin == chiffres.c_str() + 2) {
                texte += char(octet);
                i += 2;
                continue;
            }
        }
        texte += valeur[i];
    }
    return texte;
}

// Le premier octet de la réponse, attendu « attenteMs » au plus : vrai s'il en vient un, faux si
// le bus a coupé ; l'attente épuisée se lit dans errno (EAGAIN). Par SO_RCVTIMEO et recvmsg,
// que la fortification de la libc n'a pas à surveiller, comme elle surveille poll et recv.
int LireReponse(int prise, int attenteMs) {
    const timeval borne{attenteMs / 1000, static_cast<suseconds_t>(attenteMs % 1000) * 1000};
    const int drapeaux = ::fcntl(prise, F_GETFL);
    if (drapeaux < 0 || ::fcntl(prise, F_SETFL, drapeaux & ~O_NONBLOCK) != 0 ||
        ::setsockopt(prise, SOL_SOCKET, SO_RCVTIMEO, &borne, sizeof borne) != 0)
        return -1;
    char reponse[64];
    iovec morceau{reponse, sizeof reponse};
    msghdr message{};
    message.msg_iov = &morceau;
    message.msg_iovlen = 1;
    return int(::recvmsg(prise, &message, 0));
}

// « unix:path=… » ou « unix:abstract=… » : se connecte, demande les mécanismes (« AUTH » sans
// argument, auquel tout bus répond REJECTED) et attend la réponse.
EtatBus SonderBus(std::string_view adresse, int attenteMs) {
    const auto deuxPoints = adresse.find(':');
    if (deuxPoints == std::string_view::npos || adresse.substr(0, deuxPoints) != "unix")
        return EtatBus::NonSonde;
    std::string chemin;
    bool abstraite = false;
    std::string_view cles = adresse.substr(deuxPoints + 1);
    while (!cles.empty()) {
        const std::string_view paire = cles.substr(0, cles.find(','));
        cles.remove_prefix(std::min(cles.size(), paire.size() + 1));
        if (paire.starts_with("path="))
            chemin = Desechapper(paire.substr(5));
        else if (paire.starts_with("abstract=")) {
            chemin = Desechapper(paire.substr(9));
            abstraite = true;
        }
    }
    sockaddr_un nom{};
    nom.sun_family = AF_UNIX;
    const std::size_t debut = abstraite ? 1 : 0;
    if (chemin.empty() || debut + chemin.size() >= sizeof nom.sun_path)
        return EtatBus::NonSonde;
    std::memcpy(nom.sun_path + debut, chemin.data(), chemin.size());
    const int prise = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (prise < 0)
        return EtatBus::NonSonde;
    const auto taille = socklen_t(offsetof(sockaddr_un, sun_path) + debut + chemin.size());
    // Sur une prise Unix, connect() réussit ou échoue aussitôt ; EAGAIN : la file d'attente est
    // pleine, personne n'accepte.
    EtatBus etat = EtatBus::Muet;
    if (::connect(prise, reinterpret_cast<const sockaddr*>(&nom), taille) == 0) {
        static constexpr char demande[] = "\0AUTH\r\n";
        if (::send(prise, demande, sizeof demande - 1, MSG_NOSIGNAL) != sizeof demande - 1)
            etat = EtatBus::Refuse;
        else if (const int lu = LireReponse(prise, attenteMs); lu >= 0 || errno != EAGAIN)
            etat = lu > 0 ? EtatBus::Repond : EtatBus::Refuse;
    } else if (errno != EAGAIN) {
        etat = EtatBus::Refuse;
    }
    ::close(prise);
    return etat;
}

} // namespace

std::string AdresseBusDeSession(const Environnement& environnement) {
    if (environnement.AvecBus)
        return environnement.BusDeSession;
    if (environnement.Dossier.empty())
        return "";
    // Échappée comme le ferait libdbus : « , », « ; » et « % » séparent ou échappent.
    std::string adresse = "unix:path=";
    static constexpr char chiffres[] = "0123456789abcdef";
    for (const unsigned char c : environnement.Dossier + "/bus") {
        if (c == ',' || c == ';' || c == '%' || c < 0x20 || c >= 0x7f)
            adresse += {'%', chiffres[c >> 4], chiffres[c & 0xf]};
        else
            adresse += char(c);
    }
    return adresse;
}

bool BusDeSessionMuet(std::string_view adresse, int attenteMs) {
    while (!adresse.empty()) {
        const std::string_view une = adresse.substr(0, adresse.find(';'));
        adresse.remove_prefix(std::min(adresse.size(), une.size() + 1));
        switch (SonderBus(une, attenteMs)) {
        case EtatBus::Refuse:
            continue;
        case EtatBus::Muet:
            return true;
        case EtatBus::Repond:
        case EtatBus::NonSonde:
            return false;
        }
    }
    return false;
}
