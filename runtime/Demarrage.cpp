// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/Demarrage.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QWidget>

namespace {

QString Texte(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

int Demarrer(int& argc, char** argv, const Projet& projet) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(Texte(projet.Nom));
    QApplication::setApplicationVersion(Texte(projet.Version));
    QGuiApplication::setDesktopFileName(Texte(projet.Bureau));
    QApplication::setWindowIcon(projet.Icone());

    QPointer<QWidget> fenetre = projet.FenetreDemarrage().release();
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->show();
    const int code = QApplication::exec();
    // The loop may also stop with the window still open, when something calls quit().
    delete fenetre.data();
    return code;
}
