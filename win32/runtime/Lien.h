// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "win32/runtime/Win32.h"

// Une adresse à ouvrir : un texte que Tab atteint, qui montre son focus, et qu'un clic, Entrée
// ou Espace ouvrent. Il l'annonce à sa fenêtre par WM_COMMAND (BN_CLICKED, son numéro), comme
// un bouton ; ses couleurs, il les demande à sa fenêtre par WM_CTLCOLORSTATIC, comme une
// étiquette. Sur lui, le pointeur est celui donné à l'enregistrement.
inline constexpr const wchar_t* ClasseLien = L"VelquinLien";

void EnregistrerLien(HCURSOR pointeur);
