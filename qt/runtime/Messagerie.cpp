// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/Messagerie.h"

#include "forms/LienCourriel.h"
#include "qt/runtime/Texte.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QUrl>

namespace {

void Montrer(QWidget* fenetre, const QString& texte) {
    // Le nom que le démarrage a donné à l'application, celui de son Identite.
    auto* message = new QMessageBox(QMessageBox::Information, QCoreApplication::applicationName(),
                                    texte, QMessageBox::Ok, fenetre);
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

} // namespace

// QDesktopServices lance xdg-open sans attendre sa fin : il répond oui même quand xdg-open dit
// qu'aucun programme ne prend le lien.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
void (*OuvrirLien)(const QUrl& lien, const std::function<void()>& echec) = &LancerXdgOpen;
#else
void (*OuvrirLien)(const QUrl& lien, const std::function<void()>& echec) =
    [](const QUrl& lien, const std::function<void()>& echec) {
        if (!QDesktopServices::openUrl(lien))
            echec();
    };
#endif

void LancerXdgOpen(const QUrl& lien, const std::function<void()>& echec) {
    // À l'application, pas à la fenêtre : fermer A Propos ne doit pas tuer le lanceur.
    auto* lanceur = new QProcess(QCoreApplication::instance());
    lanceur->setProgram(QStringLiteral("xdg-open"));
    lanceur->setArguments({lien.toString(QUrl::FullyEncoded)});
    lanceur->setWorkingDirectory(QCoreApplication::applicationDirPath());
    // Ses explications en anglais n'ont rien à faire sur notre sortie : le message les remplace.
    lanceur->setStandardInputFile(QProcess::nullDevice());
    lanceur->setStandardOutputFile(QProcess::nullDevice());
    lanceur->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(lanceur, &QProcess::finished, lanceur,
                     [lanceur, echec](int code, QProcess::ExitStatus fin) {
                         if (fin != QProcess::NormalExit || code != 0)
                             echec();
                         lanceur->deleteLater();
                     });
    QObject::connect(lanceur, &QProcess::errorOccurred, lanceur,
                     [lanceur, echec](QProcess::ProcessError erreur) {
                         if (erreur != QProcess::FailedToStart)
                             return;
                         echec();
                         lanceur->deleteLater();
                     });
    // Le programme qui finit n'attend pas un lanceur qui attend la messagerie qu'il a ouverte.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, lanceur,
                     [lanceur] {
                         lanceur->disconnect();
                         lanceur->kill();
                         lanceur->waitForFinished(1000);
                     });
    lanceur->start();
}

void EcrireA(QWidget* fenetre, std::string_view adresse, std::string_view explication) {
    const QString texte = Texte(explication) + Texte(adresse);
    // L'échec peut venir après la fermeture de la fenêtre : le message s'affiche alors seul.
    const QPointer<QWidget> garde(fenetre);
    // Le lien est déjà encodé : Qt le prend tel quel.
    OuvrirLien(QUrl(Texte(LienCourriel(adresse)), QUrl::StrictMode),
               [garde, texte] { Montrer(garde.data(), texte); });
}
