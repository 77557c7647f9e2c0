// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <string_view>

class QCoreApplication;
class QString;

// Toute l'interface est française : les textes de Qt lui-même (menu contextuel des zones,
// boutons des boîtes standard) le sont aussi, quelle que soit la langue de l'utilisateur.
// Sans la traduction installée, Qt reste tel quel, sans rien dire. Vrai si elle est chargée.
bool ParlerFrancais(QCoreApplication& application);

// Ce que la sortie d'erreur reçoit d'un message anglais de Qt qu'un utilisateur voit : sa
// phrase française, derrière le nom du programme, ou rien (vide) pour un avertissement sans
// suite pour ce programme. Un message qu'on ne connaît pas reste tel quel (Connu faux).
struct MessageTraduit {
    bool Connu = false;
    std::string_view Francais; // vide : le message est tu
};
MessageTraduit TraduireMessageQt(const QString& message);

// Tant qu'il vit, les messages connus de Qt passent par TraduireMessageQt avant le
// gestionnaire d'avant, qui reprend sa place à la fin ; programme (Identite::Nom) les précède.
class MessagesEnFrancais {
public:
    explicit MessagesEnFrancais(std::string_view programme);
    ~MessagesEnFrancais();
    MessagesEnFrancais(const MessagesEnFrancais&) = delete;
    MessagesEnFrancais& operator=(const MessagesEnFrancais&) = delete;

private:
    QtMessageHandler precedent_;
};
