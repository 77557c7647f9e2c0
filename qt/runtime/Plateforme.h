// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

struct Commande;

// Ce que Qt verra de l'environnement pour choisir sa plateforme.
struct Environnement {
    std::string Plateforme;    // QT_QPA_PLATFORM
    std::string Ecran;         // DISPLAY
    std::string Wayland;       // WAYLAND_DISPLAY
    std::string Dossier;       // XDG_RUNTIME_DIR, où vivent les prises Wayland
    bool PriseWayland = false; // WAYLAND_SOCKET : une connexion déjà ouverte, héritée
};

Environnement LireEnvironnement();

// Laisser : Qt trouve son affichage seul. Wayland : seul Wayland répond, alors que Qt
// essaierait X11 et abandonnerait. Aucune : ni l'un ni l'autre, Qt s'arrêterait en anglais.
enum class Plateforme { Laisser, Wayland, Aucune };

// Un ou deux connect() sur des prises locales : rien de mesurable au démarrage. Un écran X
// distant (« hote:0 ») n'est pas sondé, pour ne jamais attendre le réseau.
Plateforme ChoisirPlateforme(const Commande& commande, const Environnement& environnement);

// Joignable : la prise locale accepte, ou l'écran est distant (non sondé). LocalRepond : une
// prise locale a vraiment accepté.
bool EcranXJoignable(std::string_view ecran);
bool EcranXLocalRepond(std::string_view ecran);
// L'écran X que Qt ouvrira : -display l'emporte sur DISPLAY.
std::string EcranDemande(const Commande& commande, const Environnement& environnement);
bool WaylandJoignable(std::string_view nom, std::string_view dossier);

inline constexpr std::string_view MessageSansAffichage =
    "Velquin est un programme graphique : aucun affichage n'est disponible (ni X11 ni Wayland).";

// Le nom de plateforme que l'utilisateur a demandé à Qt (-platform l'emporte sur
// QT_QPA_PLATFORM, comme chez Qt), vide s'il n'en a demandé aucun.
std::string PlateformeDemandee(const Commande& commande, const Environnement& environnement);

// La phrase quand Qt n'a pu démarrer aucune plateforme : celle demandée, nommée ; sinon, si la
// prise de l'écran X « ecranQuiRepond » a accepté, que cet affichage a refusé la connexion ;
// sinon MessageSansAffichage.
std::string MessageEchecPlateforme(std::string_view demandee, std::string_view ecranQuiRepond = {});

// La phrase quand la plateforme a démarré sans aucun écran.
std::string MessageSansEcran(std::string_view plateforme);

// Faux pour une plateforme de Qt qui ne montre que des surfaces Vulkan, jamais une fenêtre de
// widgets.
bool PlateformeDeFenetres(std::string_view plateforme);
