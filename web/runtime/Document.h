// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Pixels.h"

#include <emscripten/val.h>
#include <string>
#include <string_view>

// Le document de la page, par emscripten::val : tout ce que l'aile en touche passe par ici.
emscripten::val Document();
emscripten::val Creer(std::string_view balise, std::string_view id = {});
emscripten::val Trouver(std::string_view id);
void Style(const emscripten::val& element, const char* propriete, const std::string& valeur);
void Attribut(const emscripten::val& element, const char* nom, const std::string& valeur);
// Un contrôle à sa place dans la zone cliente de sa fenêtre, en pixels CSS (1/96 de pouce).
void Placer(emscripten::val& element, RectanglePixels cadre);
std::string Px(int pixels);
// L'identifiant d'un contrôle : le nom de sa fenêtre, puis le sien (Form1_Label1, About_Label1).
std::string Identifiant(std::string_view fenetre, std::string_view controle);
