// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Ce qu'une zone admet derrière son nombre : rien, « % » (le taux) ou « € » (la mensualité),
// collé ou après un blanc.
enum class Suffixe { Aucun, PourCent, Euro };

// Un nombre tapé, sans perte : ±Chiffres × 10^Exposant, Chiffres sans zéro de tête ni de queue,
// vide pour zéro (qui n'a alors ni signe ni exposant : « -0,000e308 » est le zéro de « 0 »).
// Un exposant tapé qui atteint ExposantSature, ou que les chiffres y portent, est ramené à
// ±ExposantSature (Sature) : le nombre est alors trop long pour être calculé (calc/Exact.h).
inline constexpr std::int64_t ExposantSature = 100'000'000'000'000'000;
struct Decimal {
    bool Negatif = false;
    std::string Chiffres;
    std::int64_t Exposant = 0;
    bool operator==(const Decimal&) const = default;
    [[nodiscard]] bool Sature() const noexcept {
        return Exposant >= ExposantSature || Exposant <= -ExposantSature;
    }
};

// Un texte lu. Valeur est un NaN silencieux si le texte n'est pas un nombre, ou s'il se lit de
// deux façons : alors Ambigu. Nombre est le nombre tapé, exact.
//
// HorsDesDoubles : le nombre tapé n'est pas nul mais aucun double ne le porte, trop petit
// (Valeur est un zéro de son signe) ou trop grand (un infini de son signe). Le calcul en doubles
// le prendrait pour ce zéro ou cet infini : « aucun paiement ne rembourse rien », « au-delà de la
// limite ». Or 1e-400 × 1e400 vaut 1, et un taux de -2400 % reste impossible pour une mensualité
// de 1e-400 ; le Calculateur le confie donc au calcul exact depuis Nombre.
struct Lecture {
    double Valeur;
    bool Ambigu = false;
    bool HorsDesDoubles = false;
    Decimal Nombre{};
};

// Texte vers nombre, tel qu'un Français le tape : "4,5", "1 000,50", "-2", "2,5E-2".
// Dans le nombre, seuls les blancs des milliers (espace, U+00A0, U+202F, U+2009) séparent des
// groupes de trois chiffres derrière un premier groupe de un à trois chiffres qui ne commence
// pas par 0 ("0 125" est illisible, "0,5" non). Autour, s'ajoutent tabulation, fins de ligne et
// caractères de mise en forme invisibles des copier-coller, ignorés ; un texte vide vaut 0.
// "1.000" ou "4.125" (de un à trois chiffres sans 0 devant, un point et trois chiffres) est
// mille ou un : ambigu, signe, exposant ou suffixe n'y changent rien. Un nombre hors des doubles
// donne un infini de son signe (ou un zéro, pour un nombre trop petit). Le temps est linéaire
// dans la longueur du texte.
Lecture LireSaisie(std::string_view texte, Suffixe suffixe);

// Le nombre d'un texte sans suffixe ; NaN s'il est illisible ou ambigu.
double LireNombre(std::string_view texte);
