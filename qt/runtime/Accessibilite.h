// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Fait annoncer aux lecteurs d'écran nos fenêtres comme des fenêtres (rôle « frame », nommées par
// leur titre) et l'adresse comme un lien qui s'ouvre. Sans effet après le premier appel.
void DeclarerAccessibilite();

class QString;
class QWidget;

// Ce que le contrôle dit de plus à un lecteur d'écran, par sa description : annoncé à chaque
// appel, même inchangé, pour qu'un résultat redemandé se dise encore.
void Annoncer(QWidget* controle, const QString& texte);

// Retire ce qu'Annoncer a fait dire, devenu faux.
void Taire(QWidget* controle);
