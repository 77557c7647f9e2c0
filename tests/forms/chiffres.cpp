// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Les résultats que montre la fenêtre principale pour des suites de saisies, au format du
// corpus du fuzzer (une lettre d'opération, le texte, une fin de ligne) : chaque appui écrit ses
// deux textes. Construit par chaque édition, il montre que la page web et le bureau donnent les
// mêmes chiffres (tests/web/comparer_chiffres.py).
//   chiffres fichier...

#include "forms/ComportementForm1.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

// Les lettres du corpus ; un autre octet choisit comme le fuzzer, par son reste. F, la mise en
// forme seule pour le fuzzer, est ici le texte tapé dans le champ de la liste des unités.
std::size_t Rang(unsigned char octet) {
    constexpr std::string_view Lettres = "TMDUCF";
    const std::size_t rang = Lettres.find(static_cast<char>(octet));
    return rang != std::string_view::npos ? rang : octet % Lettres.size();
}

void Jouer(const std::string& entree, ComportementForm1& fenetre) {
    std::string texte;
    for (std::size_t i = 0; i < entree.size();) {
        const auto operation = static_cast<unsigned char>(entree[i++]);
        texte.clear();
        while (i < entree.size() && entree[i] != '\n') {
            if (entree[i] == '\\' && i + 1 < entree.size())
                ++i;
            texte.push_back(entree[i++]);
        }
        ++i;
        switch (Rang(operation)) {
        case 0:
            fenetre.Pret_Change(texte);
            break;
        case 1:
            fenetre.Montant_Change(texte);
            break;
        case 2:
            fenetre.Duree_Change(texte);
            break;
        case 3:
            fenetre.Multi_Click(texte);
            break;
        case 4:
            fenetre.Command1_Click();
            std::printf("%s\t%s\n", fenetre.Emprunt().c_str(), fenetre.Cout().c_str());
            break;
        default:
            fenetre.Multi_Change(texte);
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::ifstream fichier(argv[i], std::ios::binary);
        if (!fichier) {
            std::fprintf(stderr, "%s illisible\n", argv[i]);
            return 1;
        }
        const std::string entree{std::istreambuf_iterator<char>(fichier), {}};
        ComportementForm1 fenetre;
        Jouer(entree, fenetre);
    }
}
