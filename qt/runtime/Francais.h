// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

// Toute l'interface est française : les textes de Qt lui-même (menu contextuel des zones,
// boutons des boîtes standard) le sont aussi, quelle que soit la langue de l'utilisateur.
// Sans la traduction installée, Qt reste tel quel, sans rien dire. Vrai si elle est chargée.
bool ParlerFrancais(QCoreApplication& application);
