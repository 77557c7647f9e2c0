// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Messagerie.h"

#include "forms/LienCourriel.h"
#include "forms/Texte.h"

#include <QDesktopServices>
#include <QMessageBox>

// Opens a message to an address in the mail program, or shows the address in a box when that
// fails. The call goes through this pointer, so another function can take the place of openUrl
// without a change to EcrireA.
bool (*OuvrirLien)(const QUrl& lien) = &QDesktopServices::openUrl;

void EcrireA(QWidget* fenetre, std::string_view adresse) {
    if (OuvrirLien(LienCourriel(adresse)))
        return;
    const QString texte = QStringLiteral("Aucun programme de messagerie n'a pu être ouvert.\n"
                                         "Vous pouvez écrire à cette adresse :\n") +
                          Texte(adresse);
    // Allocated on the heap because open() returns at once and the box must outlive this function;
    // WA_DeleteOnClose frees it when it closes.
    auto* message = new QMessageBox(QMessageBox::Information, QStringLiteral("Velquin"), texte,
                                    QMessageBox::Ok, fenetre);
    message->setObjectName(QStringLiteral("MessagerieAbsente"));
    message->setTextFormat(Qt::PlainText);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    message->setAttribute(Qt::WA_DeleteOnClose);
    // Modal pour la seule fenêtre qui l'a demandé : la fenêtre principale reste utilisable.
    message->open();
}
