// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/runtime/Balises.h"

std::string Echapper(std::string_view texte) {
    std::string sortie;
    sortie.reserve(texte.size());
    for (const char c : texte) {
        switch (c) {
        case '&':
            sortie += "&amp;";
            break;
        case '<':
            sortie += "&lt;";
            break;
        case '>':
            sortie += "&gt;";
            break;
        case '"':
            sortie += "&quot;";
            break;
        case '\'':
            sortie += "&#39;";
            break;
        default:
            sortie += c;
        }
    }
    return sortie;
}

void Balises::FinirOuverture() {
    if (!ouverte_)
        return;
    if (!style_.empty())
        Attribut("data-style", style_);
    style_.clear();
    html_ += '>';
    ouverte_ = false;
}

Balises& Balises::Ouvrir(std::string_view balise, std::string_view id) {
    FinirOuverture();
    html_ += '<';
    html_ += balise;
    ouverte_ = true;
    if (!id.empty())
        Attribut("id", id);
    return *this;
}

Balises& Balises::Attribut(std::string_view nom, std::string_view valeur) {
    html_ += ' ';
    html_ += nom;
    html_ += "=\"";
    html_ += Echapper(valeur);
    html_ += '"';
    return *this;
}

Balises& Balises::Style(std::string_view propriete, std::string_view valeur) {
    style_ += propriete;
    style_ += ": ";
    style_ += valeur;
    style_ += "; ";
    return *this;
}

Balises& Balises::Texte(std::string_view texte) {
    FinirOuverture();
    html_ += Echapper(texte);
    return *this;
}

Balises& Balises::Fermer(std::string_view balise) {
    FinirOuverture();
    html_ += "</";
    html_ += balise;
    html_ += '>';
    return *this;
}

const std::string& Balises::Html() {
    FinirOuverture();
    return html_;
}
