// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "win32/runtime/Win32.h"

#include <string>
#include <string_view>

// Ouvre le lien mailto: déjà encodé pour la fenêtre donnée ; faux si aucun programme ne le
// prend. ShellExecuteW par défaut ; les tests y mettent le leur.
extern bool (*OuvrirLien)(HWND fenetre, const std::wstring& lien);

// Ouvre la messagerie sur l'adresse ; sinon, une petite fenêtre, possédée par celle-ci, dit
// l'explication et montre l'adresse, sélectionnée, à copier.
void EcrireA(HWND fenetre, std::string_view adresse, std::string_view explication);
