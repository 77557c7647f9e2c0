// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Etiquette.h"

#include "forms/Controle.h"
#include "forms/Texte.h"

#include <QLabel>

// Prepares plain-text labels from their layout row, and derives from a label's text the name
// announced for the field it describes.
void Habiller(QLabel* etiquette, const Controle& ligne, std::string_view texte) {
    Placer(etiquette, ligne);
    // Left to itself, QLabel guesses the format and may read markup in the text.
    etiquette->setTextFormat(Qt::PlainText);
    etiquette->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etiquette->setFocusPolicy(Qt::NoFocus);
    etiquette->setText(Texte(texte));
}

QString NomAccessible(const QString& etiquette) {
    QString nom = etiquette;
    // Only this exact ending goes; any other text comes back unchanged.
    if (nom.endsWith(QStringLiteral(" :")))
        nom.chop(2);
    return nom;
}
