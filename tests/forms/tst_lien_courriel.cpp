// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/LienCourriel.h"

#include <doctest/doctest.h>
#include <string>
#include <string_view>

using namespace std::string_view_literals;

namespace {

// Turns each address into a link with LienCourriel, compares it with the expected text, then reads
// the link back independently. Decoder, through Hexa, must recover the original bytes, and Permis
// bounds the characters left in clear. This second pass does not use the expected text, so a
// mistake copied into the table can still be caught.
struct Cas {
    const char* nom;
    // A view keeps its length, so the case with a null character reaches LienCourriel whole; a
    // const char* would stop after the first letter.
    std::string_view adresse;
    std::string_view attendu;
};

// clang-format off
constexpr Cas Adresses[] = {
    {"adresse ordinaire", "contact@velquin.fr", "mailto:contact@velquin.fr"},
    {"en-tête cc ajouté", "a@b.fr?cc=espion@x.fr", "mailto:a%40b.fr%3Fcc%3Despion@x.fr"},
    {"corps ajouté après le domaine", "a@b.fr?body=Bonjour", "mailto:a@b.fr%3Fbody%3DBonjour"},
    {"esperluette et copie cachée", "a@b.fr&bcc=x", "mailto:a@b.fr%26bcc%3Dx"},
    {"fragment", "a@b.fr#haut", "mailto:a@b.fr%23haut"},
    {"pour-cent déjà encodé", "a%3Fb@c.fr", "mailto:a%253Fb@c.fr"},
    {"blanc", "a b@c.fr", "mailto:a%20b@c.fr"},
    {"blanc dans le domaine", "a@b c.fr", "mailto:a@b%20c.fr"},
    {"bornes des non réservés", "AZaz09-._~@AZaz09-._~", "mailto:AZaz09-._~@AZaz09-._~"},
    {"voisins des bornes", "@[`{/:^@x", "mailto:%40%5B%60%7B%2F%3A%5E@x"},
    {"autre schéma", "javascript:alert(1)//@x", "mailto:javascript%3Aalert%281%29%2F%2F@x"},
    {"autorité", "//ailleurs.example/@x", "mailto:%2F%2Failleurs.example%2F@x"},
    {"deux destinataires", "a@b.fr,c@d.fr", "mailto:a%40b.fr%2Cc@d.fr"},
    {"nom et chevrons", "Nom <a@b.fr>", "mailto:Nom%20%3Ca@b.fr%3E"},
    {"saut de ligne et en-tête", "a@b.fr\r\nBcc: x@y", "mailto:a%40b.fr%0D%0ABcc%3A%20x@y"},
    {"caractère nul", "a\0b@c.fr"sv, "mailto:a%00b@c.fr"},
    {"lettres accentuées", "élodie@exemple.fr", "mailto:%C3%A9lodie@exemple.fr"},
    {"octet de poids fort", "\xFF@x", "mailto:%FF@x"},
    {"sans arobase", "personne", "mailto:personne"},
    {"vide", "", "mailto:"},
};
// clang-format on

int Hexa(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Outside 0 to 15, so that Decoder can tell a bad digit; lower-case a to f end here too.
    return -1;
}

// Le chemin décodé, ou rien si un « % » n'est pas suivi de deux chiffres hexadécimaux majuscules.
bool Decoder(std::string_view texte, std::string& decode) {
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] != '%') {
            decode += texte[i];
            continue;
        }
        // Both digits must exist: a final %2 has nothing at i + 2 and is refused, while a final
        // %2C passes.
        if (i + 2 >= texte.size())
            return false;
        const int fort = Hexa(texte[i + 1]), faible = Hexa(texte[i + 2]);
        if (fort < 0 || faible < 0)
            return false;
        decode += char(fort * 16 + faible);
        // Skips the two digits, the loop itself passing the %. A decoded % is not read again, so
        // %253F gives %3F and not a question mark.
        i += 2;
    }
    return true;
}

bool Permis(char c) {
    // Explicit ASCII ranges, so that a raw byte of an accented letter is refused whatever the
    // locale. The @ is left to the caller, which checks separately that there is at most one.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("._~%-").find(c) != std::string_view::npos;
}

} // namespace

// Le bureau reçoit le texte du lien : relu, il doit rester « mailto: » avec une seule boîte, sans
// requête, fragment ni autorité, qui se décode en l'adresse, et rien d'autre.
TEST_CASE("une seule boîte") {
    for (const auto& cas : Adresses) {
        CAPTURE(cas.nom);
        const std::string lien = LienCourriel(cas.adresse);
        CHECK(lien == cas.attendu);

        REQUIRE(lien.starts_with("mailto:"));
        // 7 is the length of the prefix, and the REQUIRE above keeps substr in range. The view
        // borrows lien, which outlives it.
        const std::string_view boite = std::string_view(lien).substr(7);
        const auto arobase = boite.find('@');
        CHECK(boite.find('@', arobase == std::string_view::npos ? 0 : arobase + 1) ==
              std::string_view::npos);
        for (const char c : boite)
            CHECK_MESSAGE((Permis(c) || c == '@'), "caractère permis : ", int(c));
        std::string decode;
        CHECK(Decoder(boite, decode));
        CHECK(decode == cas.adresse);
    }
}
