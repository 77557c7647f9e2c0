// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/Etiquette.h"

#include "qt/runtime/Placer.h"
#include "qt/runtime/Texte.h"

#include <QLabel>

void Habiller(QLabel* etiquette, const Controle& ligne) {
    Placer(etiquette, ligne);
    etiquette->setTextFormat(Qt::PlainText);
    // Quatre lignes repliées de Liberation Sans dépassent un peu la boîte de l'introduction : on
    // sacrifie l'interligne vide au-dessus de la première plutôt que les jambages de la dernière.
    etiquette->setAlignment(ligne.Aligne == Alignement::Centre ? Qt::AlignHCenter | Qt::AlignBottom
                                                               : Qt::AlignLeft | Qt::AlignTop);
    etiquette->setWordWrap(ligne.Replie);
    etiquette->setText(Texte(ligne.Texte));
}
