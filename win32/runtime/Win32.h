// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// windows.h pour l'aile Win32. Sa fonction GDI Rectangle cache le type Rectangle des tables
// là où elle est déclarée avant lui : les tables passent d'abord, et ce qui suit nomme le type
// « struct Rectangle ».
#include "forms/Disposition.h"

#include <windows.h>
