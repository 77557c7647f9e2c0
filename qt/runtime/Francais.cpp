// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/Francais.h"

#include "qt/runtime/JeuDeCaracteres.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <array>
#include <cstdio>
#include <string>

bool ParlerFrancais(QCoreApplication& application) {
    // Les textes que Qt compose selon la langue (dates, nombres de ses propres contrôles)
    // suivent la même règle que ses traductions.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto* traduction = new QTranslator(&application);
    if (!traduction->load(QStringLiteral("qtbase_fr"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(traduction)) {
        delete traduction;
        return false;
    }
    return true;
}

namespace {

struct Traduction {
    std::string_view Debut; // le début du message anglais
    std::string_view Francais;
};

constexpr std::string_view PerteX11 =
    "la connexion à l'affichage X11 est perdue ; le programme s'arrête.";
constexpr std::string_view PerteWayland =
    "la connexion à l'affichage Wayland est perdue ; le programme s'arrête.";

constexpr std::array Traductions{
    // Qt quitte aussitôt après ces phrases.
    Traduction{"The X11 connection broke", PerteX11},
    Traduction{"The Wayland connection broke", PerteWayland},
    Traduction{"The Wayland connection experienced a fatal error", PerteWayland},
    // Le programme n'écrit rien dans ce dossier : il n'a rien à en dire.
    Traduction{"QStandardPaths: XDG_RUNTIME_DIR not set", ""},
    // Une plateforme essayée avant celle qui a démarré (Wayland d'une session morte, puis X11) :
    // si aucune ne démarre, c'est la garde de plateforme qui parle.
    Traduction{"Failed to create wl_display", ""},
    Traduction{"Could not load the Qt platform plugin", ""},
    Traduction{"could not connect to display", ""},
};

QtMessageHandler suivant = nullptr;
std::string_view nomDuProgramme;

void Traduire(QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
    const MessageTraduit traduit = TraduireMessageQt(message);
    if (!traduit.Connu) {
        suivant(type, contexte, message);
        return;
    }
    if (traduit.Francais.empty())
        return;
    const std::string ligne =
        DansLaLocale(std::string(nomDuProgramme) + " : " + std::string(traduit.Francais)) + "\n";
    std::fwrite(ligne.data(), 1, ligne.size(), stderr);
    std::fflush(stderr);
}

} // namespace

MessageTraduit TraduireMessageQt(const QString& message) {
    for (const Traduction& t : Traductions)
        if (message.startsWith(QLatin1String(t.Debut.data(), qsizetype(t.Debut.size()))))
            return {true, t.Francais};
    return {};
}

MessagesEnFrancais::MessagesEnFrancais(std::string_view programme)
    : precedent_(qInstallMessageHandler(Traduire)) {
    suivant = precedent_;
    nomDuProgramme = programme;
}

MessagesEnFrancais::~MessagesEnFrancais() {
    qInstallMessageHandler(precedent_);
}
