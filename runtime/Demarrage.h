// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string_view>

class QIcon;
class QWidget;

// What the entry point tells the start routine. Factories, not objects: no icon and no
// widget may exist before the QApplication.
struct Projet {
    std::string_view Nom;
    std::string_view Version;
    std::string_view Bureau; // the desktop entry's name, without ".desktop"
    QIcon (*Icone)();
    std::unique_ptr<QWidget> (*FenetreDemarrage)();
};

// Creates the application, shows the start-up window and delivers events until no window
// of the program remains. Every window closed is destroyed. Returns the exit code.
int Demarrer(int& argc, char** argv, const Projet& projet);
