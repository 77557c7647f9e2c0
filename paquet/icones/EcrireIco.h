// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// L'icône Windows de Velquin écrite avec la seule bibliothèque standard : le même écrivain
// sert la construction Linux, la construction MinGW (compilé pour la machine) et les essais.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Dessin {
    int Largeur = 0, Hauteur = 0;
    std::vector<std::uint32_t> Pixels; // 0xAARRGGBB, ligne par ligne depuis le haut
};

// Un dessin XPM aux couleurs « #RRGGBB » ou « None » ; vide s'il est illisible.
std::optional<Dessin> LireXpm(const std::string& texte);

// Un PNG RGBA de 8 bits par canal, sans perte, comprimé par un deflate écrit ici (sans zlib).
std::vector<std::uint8_t> EcrirePng(const Dessin& dessin);

struct ImageIco {
    Dessin Image;
    bool SeizeCouleurs = false; // 4 bits, transparence dans le masque ; sinon 32 bits
};

// Les images dans l'ordre donné ; 256 x 256 et au-delà en PNG, comme Windows les range depuis
// Vista. Vide quand une image n'entre pas : plus de 256 pixels de côté, ou, en 16 couleurs,
// plus de 16 couleurs noir compris (un pixel transparent dessine du noir sous son bit de
// masque) ou une opacité partielle.
std::vector<std::uint8_t> EmballerEnIco(const std::vector<ImageIco>& images);
