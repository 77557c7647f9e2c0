// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/PolicesEnAvance.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

PolicesEnAvance::PolicesEnAvance() {
    try {
        fil_ = std::jthread([] { FcInit(); });
    } catch (const std::system_error&) {
        // Sans fil, la lecture se fait ici, avant Qt, qui l'aurait faite de toute façon.
        FcInit();
    }
}

void PolicesEnAvance::Attendre() {
    if (fil_.joinable())
        fil_.join();
}
