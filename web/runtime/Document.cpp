// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/runtime/Document.h"

using emscripten::val;

val Document() {
    return val::global("document");
}

val Creer(std::string_view balise, std::string_view id) {
    val element = Document().call<val>("createElement", std::string(balise));
    if (!id.empty())
        element.set("id", std::string(id));
    return element;
}

val Trouver(std::string_view id) {
    return Document().call<val>("getElementById", std::string(id));
}

void Style(const val& element, const char* propriete, const std::string& valeur) {
    element["style"].call<void>("setProperty", std::string(propriete), valeur);
}

void Attribut(const val& element, const char* nom, const std::string& valeur) {
    element.call<void>("setAttribute", std::string(nom), valeur);
}

std::string Px(int pixels) {
    return std::to_string(pixels) + "px";
}

void Placer(val& element, RectanglePixels cadre) {
    Style(element, "left", Px(cadre.Gauche));
    Style(element, "top", Px(cadre.Haut));
    Style(element, "width", Px(cadre.Largeur));
    Style(element, "height", Px(cadre.Hauteur));
}

std::string Identifiant(std::string_view fenetre, std::string_view controle) {
    std::string id(fenetre);
    id += '_';
    id += controle;
    return id;
}
