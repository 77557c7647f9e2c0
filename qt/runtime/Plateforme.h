// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

struct LigneCommande;

// Ce que Qt verra de l'environnement pour choisir sa plateforme.
struct Environnement {
    std::string Plateforme;    // QT_QPA_PLATFORM
    std::string Ecran;         // DISPLAY
    std::string Wayland;       // WAYLAND_DISPLAY
    std::string Dossier;       // XDG_RUNTIME_DIR, où vivent les prises Wayland
    bool PriseWayland = false; // WAYLAND_SOCKET : une connexion déjà ouverte, héritée
    std::string BusDeSession;  // DBUS_SESSION_BUS_ADDRESS
    bool AvecBus = false;      // DBUS_SESSION_BUS_ADDRESS existe, même vide
};

Environnement LireEnvironnement();

// Laisser : Qt trouve son affichage seul. Wayland : seul Wayland répond, alors que Qt
// essaierait X11 et abandonnerait. Aucune : ni l'un ni l'autre, Qt s'arrêterait en anglais.
enum class Plateforme { Laisser, Wayland, Aucune };

// Un ou deux connect() sur des prises locales : rien de mesurable au démarrage. Un écran X
// distant (« hote:0 ») n'est pas sondé, pour ne jamais attendre le réseau.
Plateforme ChoisirPlateforme(const LigneCommande& commande, const Environnement& environnement);

// Joignable : la prise locale accepte, ou l'écran est distant (non sondé). LocalRepond : une
// prise locale a vraiment accepté.
bool EcranXJoignable(std::string_view ecran);
bool EcranXLocalRepond(std::string_view ecran);
// L'écran X que Qt ouvrira : -display l'emporte sur DISPLAY.
std::string EcranDemande(const LigneCommande& commande, const Environnement& environnement);
bool WaylandJoignable(std::string_view nom, std::string_view dossier);

inline constexpr std::string_view MessageSansAffichage =
    "Velquin est un programme graphique : aucun affichage n'est disponible (ni X11 ni Wayland).";

// Le nom de plateforme que l'utilisateur a demandé à Qt (-platform l'emporte sur
// QT_QPA_PLATFORM, comme chez Qt), vide s'il n'en a demandé aucun.
std::string PlateformeDemandee(const LigneCommande& commande, const Environnement& environnement);

// La phrase quand Qt n'a pu démarrer aucune plateforme : celle demandée, nommée ; sinon, si la
// prise de l'écran X « ecranQuiRepond » a accepté, que cet affichage a refusé la connexion ;
// sinon MessageSansAffichage.
std::string MessageEchecPlateforme(std::string_view demandee, std::string_view ecranQuiRepond = {});

// La phrase quand la plateforme a démarré sans aucun écran.
std::string MessageSansEcran(std::string_view plateforme);

// Faux pour une plateforme de Qt qui ne montre que des surfaces Vulkan, jamais une fenêtre de
// widgets.
bool PlateformeDeFenetres(std::string_view plateforme);

// Vrai quand le bus de session « adresse » (DBUS_SESSION_BUS_ADDRESS) accepte la connexion
// sur une prise Unix mais ne répond pas en « attenteMs » à la demande des mécanismes
// d'authentification : Qt l'attendrait sans fin, dès la première question d'accessibilité.
// Comme libdbus, essaie les adresses dans l'ordre jusqu'à une prise qui accepte ; une adresse
// qui n'est pas une prise Unix n'est pas sondée (faux).
bool BusDeSessionMuet(std::string_view adresse, int attenteMs);

// Le bus que libdbus ouvrira : DBUS_SESSION_BUS_ADDRESS, sinon la prise « bus » de
// XDG_RUNTIME_DIR.
std::string AdresseBusDeSession(const Environnement& environnement);

// Ce que devient DBUS_SESSION_BUS_ADDRESS quand le bus est muet : une prise qui n'existe pas,
// que libdbus refuse aussitôt, sans lancer de bus à sa place.
inline constexpr const char* BusAbsent = "unix:path=/nonexistent/velquin-bus-muet";

// Le tampon où Qt dessine une fenêtre n'a d'image que pour des pixels de 15 bits et plus (et le
// gris sur 8) : sur un écran à palette, ses peintres n'ont pas de moteur et le premier curseur
// de saisie tue le programme.
inline constexpr int ProfondeurMinimale = 15;

// La phrase quand l'écran a moins de ProfondeurMinimale bits par pixel : l'affichage X11
// « ecranX » est nommé s'il est donné, sinon la plateforme.
std::string MessageCouleursInsuffisantes(std::string_view plateforme, std::string_view ecranX,
                                         int profondeur);
