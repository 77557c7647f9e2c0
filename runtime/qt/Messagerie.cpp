// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qt/Messagerie.h"

#include "forms/LienCourriel.h"
#include "runtime/qt/Texte.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

bool (*OuvrirLien)(const QUrl& lien) = &QDesktopServices::openUrl;

void EcrireA(QWidget* fenetre, std::string_view adresse, std::string_view explication) {
    // Le lien est déjà encodé : Qt le prend tel quel.
    if (OuvrirLien(QUrl(Texte(LienCourriel(adresse)), QUrl::StrictMode)))
        return;
    const QString texte = Texte(explication) + Texte(adresse);
    auto* message = new QMessageBox(QMessageBox::Information, QStringLiteral("Velquin"), texte,
                                    QMessageBox::Ok, fenetre);
    message->setObjectName(QStringLiteral("MessagerieAbsente"));
    // Une fenêtre prend le sens de l'application, pas celui de sa mère : un texte français se
    // lit de gauche à droite.
    message->setLayoutDirection(Qt::LeftToRight);
    message->setTextFormat(Qt::PlainText);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    message->setAttribute(Qt::WA_DeleteOnClose);
    // Modal pour la seule fenêtre qui l'a demandé : la fenêtre principale reste utilisable.
    message->open();
}
