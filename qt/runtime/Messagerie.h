// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string_view>

class QUrl;
class QWidget;

// Remet un lien au bureau sans l'attendre ; echec est appelé, tout de suite ou plus tard, si le
// bureau n'a pas pu l'ouvrir. Les tests le remplacent pour ne pas dépendre de la messagerie de la
// machine.
extern void (*OuvrirLien)(const QUrl& lien, const std::function<void()>& echec);

// Sous X11 et Wayland : xdg-open, lancé sans interpréteur, le lien pour seul argument. Un lanceur
// introuvable, qui ne démarre pas, qui plante ou qui finit par un code autre que 0 est un échec :
// c'est ainsi que xdg-open dit qu'aucun programme ne prend le lien. Le programme ne l'attend pas.
void LancerXdgOpen(const QUrl& lien, const std::function<void()>& echec);

// Demande au bureau d'écrire à l'adresse. S'il n'y parvient pas, un petit message le dit, au-dessus
// de la fenêtre : le texte donné, puis l'adresse à sélectionner et à copier.
void EcrireA(QWidget* fenetre, std::string_view adresse, std::string_view explication);
