// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// Un texte UTF-8 du programme tel qu'il s'écrit sur le terminal : dans le jeu de caractères de
// la locale (LC_ALL, LC_CTYPE, LANG), les caractères qu'il n'a pas approchés (« € » en « EUR »)
// ou remplacés par « ? ». Sous une locale UTF-8, sous la locale C (qui ne dit rien du terminal)
// ou une locale que la machine n'a pas, le texte reste tel quel. La locale est lue au premier
// appel.
std::string DansLaLocale(std::string_view texte);
