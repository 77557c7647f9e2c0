// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// La fenêtre principale dans la page : dessinée depuis sa table, ses gestionnaires appelés par
// web/runtime/liaison.js sous leurs noms (Pret_Change, Command1_Click...).
void ChargerForm1();
