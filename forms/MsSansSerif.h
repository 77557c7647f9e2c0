// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// The About window's face. Where MS Sans Serif is missing, Liberation Sans stands in: at the
// same point size it keeps the thanks line on one line in its box, which DejaVu Sans (what
// fontconfig offers in its place) does not.
QFont MsSansSerif(int points);
