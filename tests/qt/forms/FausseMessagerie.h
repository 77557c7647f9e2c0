// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Configuration.h"
#include "qt/runtime/Messagerie.h"
#include "qt/runtime/Texte.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <functional>

// L'adresse de contact telle que les fenêtres la montrent.
inline QString Adresse() {
    return Texte(AdresseContact);
}

// Tient lieu de bureau tant qu'elle vit : reçoit les liens et répond comme on le lui dit.
struct FausseMessagerie {
    static inline QList<QUrl> Recus;
    static inline bool Reponse = true;
    static void Ouvrir(const QUrl& lien, const std::function<void()>& echec) {
        Recus.append(lien);
        if (!Reponse)
            echec();
    }
    void (*avant)(const QUrl&, const std::function<void()>&) = OuvrirLien;
    explicit FausseMessagerie(bool reponse = true) {
        Recus.clear();
        Reponse = reponse;
        OuvrirLien = &Ouvrir;
    }
    ~FausseMessagerie() { OuvrirLien = avant; }
    FausseMessagerie(const FausseMessagerie&) = delete;
    FausseMessagerie& operator=(const FausseMessagerie&) = delete;
};
