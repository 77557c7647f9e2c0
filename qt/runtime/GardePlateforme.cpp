// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/GardePlateforme.h"

#include <QString>
#include <QtGlobal>
#include <fcntl.h>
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
int sortieErreurs = STDERR_FILENO; // la vraie, tant que la garde tient fermée la 2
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
        const ssize_t n = ::write(sortieErreurs, ligne.data() + ecrit, ligne.size() - ecrit);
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
    // Les bibliothèques sous Qt écrivent elles-mêmes, en anglais, sur le descripteur 2 (libxcb :
    // « Authorization required… », libwayland : « error: XDG_RUNTIME_DIR is invalid… ») ; Qt dit
    // la même chose par ses messages, qu'on retient.
    const int nul = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const int sauvee = nul < 0 ? -1 : ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (sauvee >= 0 && ::dup2(nul, STDERR_FILENO) >= 0)
        sortieErreurs = sauvee;
    else if (sauvee >= 0)
        ::close(sauvee);
    if (nul >= 0)
        ::close(nul);
}

GardePlateforme::~GardePlateforme() {
    Lacher();
}

void GardePlateforme::Oublier() {
    retenus.clear();
    Lacher();
}

void GardePlateforme::Lacher() {
    if (!levee_)
        return;
    levee_ = false;
    if (sortieErreurs != STDERR_FILENO) {
        ::dup2(sortieErreurs, STDERR_FILENO);
        ::close(sortieErreurs);
        sortieErreurs = STDERR_FILENO;
    }
    qInstallMessageHandler(precedent);
    for (const MessageRetenu& m : std::exchange(retenus, {})) {
        const QMessageLogContext contexte(m.Fichier.empty() ? nullptr : m.Fichier.c_str(), m.Ligne,
                                          m.Fonction.empty() ? nullptr : m.Fonction.c_str(),
                                          m.Categorie.empty() ? nullptr : m.Categorie.c_str());
        precedent(m.Type, contexte, m.Texte);
    }
}
