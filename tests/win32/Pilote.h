// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Piloter velquin.exe de l'extérieur comme un utilisateur : entrées réelles (SendInput) vers
// la fenêtre mise au premier plan, puis relecture par les messages et les rectangles.

#include "win32/runtime/Texte.h"
#include "win32/runtime/Win32.h"

#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Un chemin Unix (celui que donne CMake) devient un chemin du lecteur Z: de Wine.
std::wstring CheminWindows(std::string_view chemin);

// Vrai dès que la condition tient, faux si le délai passe avant. Les messages du fil sont traités
// en attendant : ils portent les événements d'accessibilité écoutés.
bool Attendre(const std::function<bool()>& condition,
              std::chrono::milliseconds delai = std::chrono::seconds(10));

// Un programme lancé ; arrêté à la fin s'il vit encore.
class Processus {
public:
    explicit Processus(const std::wstring& chemin, const std::wstring& arguments = L"");
    ~Processus();
    Processus(const Processus&) = delete;
    Processus& operator=(const Processus&) = delete;

    bool Lance() const { return info_.hProcess != nullptr; }
    DWORD Identifiant() const { return info_.dwProcessId; }
    // Ses fenêtres de premier niveau visibles de cette classe.
    std::vector<HWND> Fenetres(const wchar_t* classe) const;
    // La première, attendue jusqu'au délai ; nullptr sinon.
    HWND AttendreFenetre(const wchar_t* classe) const;
    // Vrai s'il s'est terminé dans le délai ; son code de sortie dans code.
    bool AttendreFin(std::chrono::milliseconds delai, DWORD& code) const;

private:
    PROCESS_INFORMATION info_{};
};

// La fenêtre au premier plan, comme après un clic sur sa barre de titre.
bool PremierPlan(HWND fenetre);

// Entrées réelles, suivies d'une courte pause pour que le programme les traite.
void Touche(WORD touche, std::initializer_list<WORD> modificateurs = {});
void Taper(std::wstring_view texte);
void Cliquer(POINT ecran);
void Cliquer(HWND controle); // au centre du contrôle

// Laisse le programme traiter ce qu'il a reçu, quand on vérifie que rien ne se passe.
void Laisser(HWND fenetre);

// Relecture.
std::wstring Texte(HWND fenetre);
HWND Focus(HWND fenetre);       // le contrôle qui a le focus dans le fil de cette fenêtre
RECT DansClient(HWND controle); // son rectangle dans la zone cliente de sa fenêtre

// Le presse-papiers rempli de ce texte, pour Ctrl+V.
bool Presse(std::wstring_view texte);

// Le nom et le rôle que lit un lecteur d'écran sur l'objet accessible du contrôle (MSAA) ; un
// rôle introuvable donne 0.
std::wstring NomLu(HWND controle);
LONG RoleLu(HWND controle);

// Ce qu'un lecteur d'écran lit quand un programme change la description d'un de ses objets
// (EVENT_OBJECT_DESCRIPTIONCHANGE) : la description relue par l'objet accessible de l'événement.
// Une écoute à la fois ; COM initialisé dans le fil.
class EcouteDescriptions {
public:
    explicit EcouteDescriptions(DWORD processus);
    ~EcouteDescriptions();
    EcouteDescriptions(const EcouteDescriptions&) = delete;
    EcouteDescriptions& operator=(const EcouteDescriptions&) = delete;

    struct Lue {
        HWND Fenetre;
        std::wstring Description;
    };
    // Dans l'ordre des événements.
    [[nodiscard]] const std::vector<Lue>& Lues() const;

private:
    HWINEVENTHOOK crochet_ = nullptr;
};
