// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/PolicesEnAvance.h"

#include <fontconfig/fontconfig.h>

PolicesEnAvance::PolicesEnAvance()
    : fil_([] { FcInit(); }) {}

void PolicesEnAvance::Attendre() {
    if (fil_.joinable())
        fil_.join();
}
