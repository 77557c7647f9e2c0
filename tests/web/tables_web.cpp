// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Les tables des fenêtres en pixels à 96 ppp, l'ordre de tabulation et les textes des refus, en
// JSON pour l'essai piloté de la page : il mesure la page contre elles, sans les recopier.

#include "calc/Calculateur.h"
#include "forms/Contraste.h"
#include "forms/DispositionAbout.h"
#include "forms/DispositionForm1.h"
#include "forms/Pixels.h"
#include "forms/Saisie.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

std::string Chaine(std::string_view texte) {
    std::string json = "\"";
    for (const char c : texte) {
        if (c == '"' || c == '\\')
            json += '\\';
        json += c;
    }
    return json + '"';
}

template <std::size_t N, std::size_t M>
std::string EnJson(std::string_view nom, const ::Fenetre<N, M>& table) {
    const TaillePixels client = EnPixels(table.Client, PppReference);
    std::string json = Chaine(nom) + ":{\"titre\":" + Chaine(table.Titre) + ",\"client\":[" +
                       std::to_string(client.Largeur) + "," + std::to_string(client.Hauteur) +
                       "],\"controles\":[";
    for (std::size_t i = 0; i < N; ++i) {
        const Controle& c = table.Controles[i];
        const RectanglePixels r = EnPixels(c.Cadre, PppReference);
        json += (i ? "," : "") + std::string("{\"nom\":") + Chaine(c.Nom) +
                ",\"genre\":" + std::to_string(static_cast<int>(c.Sorte)) + ",\"cadre\":[" +
                std::to_string(r.Gauche) + "," + std::to_string(r.Haut) + "," +
                std::to_string(r.Largeur) + "," + std::to_string(r.Hauteur) +
                "],\"texte\":" + Chaine(c.Texte) +
                ",\"requis\":" + std::to_string(ContrasteRequis(c.Fonte ? c.Fonte->Points : 12)) +
                "}";
    }
    json += "],\"tabulation\":[";
    for (std::size_t i = 0; i < M; ++i)
        json += (i ? "," : "") + Chaine(table.Tabulation[i]);
    return json + "]}";
}

} // namespace

int main() {
    std::string json = "{" + EnJson("Form1", DispositionForm1::Table) + "," +
                       EnJson("About", DispositionAbout::Table) +
                       ",\"introduction\":" + Chaine(DispositionForm1::Introduction) +
                       ",\"mensualite_ambigue\":" + Chaine(Message::MensualiteAmbigue) +
                       ",\"unite_illisible\":" + Chaine(Message::UniteIllisible) +
                       ",\"saisie_max\":" + std::to_string(LongueurMaxSaisie) +
                       ",\"saisie_trop_longue\":" + Chaine(MessageSaisieTropLongue) + "}\n";
    std::fputs(json.c_str(), stdout);
}
