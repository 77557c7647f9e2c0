// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/GardePlateforme.h"

#include <QString>
#include <QtGlobal>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Le contexte de Qt ne garde que des pointeurs : on en copie le texte.
struct MessageRetenu {
    QtMsgType Type;
    std::string Fichier, Fonction, Categorie;
    int Ligne;
    QString Texte;
};

std::string Copier(const char* texte) {
    return texte ? texte : "";
}

std::string messageEchec;
std::vector<MessageRetenu> retenus;
QtMessageHandler precedent = nullptr;

void Retenir(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
    if (type != QtFatalMsg) {
        retenus.push_back({type, Copier(contexte.file), Copier(contexte.function),
                           Copier(contexte.category), contexte.line, texte});
        return;
    }
    // Qt est à moitié construit : ni destructeurs ni tampons, un write() puis _exit().
    const std::string ligne = messageEchec + "\n";
    std::size_t ecrit = 0;
    while (ecrit < ligne.size()) {
        const ssize_t n = ::write(STDERR_FILENO, ligne.data() + ecrit, ligne.size() - ecrit);
        if (n <= 0)
            break;
        ecrit += std::size_t(n);
    }
    ::_exit(1);
}

} // namespace

GardePlateforme::GardePlateforme(std::string message) {
    messageEchec = std::move(message);
    retenus.clear();
    precedent = qInstallMessageHandler(Retenir);
}

GardePlateforme::~GardePlateforme() {
    Lacher();
}

void GardePlateforme::Lacher() {
    if (!levee_)
        return;
    levee_ = false;
    qInstallMessageHandler(precedent);
    for (const MessageRetenu& m : std::exchange(retenus, {})) {
        const QMessageLogContext contexte(m.Fichier.empty() ? nullptr : m.Fichier.c_str(), m.Ligne,
                                          m.Fonction.empty() ? nullptr : m.Fonction.c_str(),
                                          m.Categorie.empty() ? nullptr : m.Categorie.c_str());
        precedent(m.Type, contexte, m.Texte);
    }
}
