// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <cstring>

// Les bits d'un double et retour, par memcpy : la libc++ d'emscripten n'a pas std::bit_cast.
inline std::uint64_t BitsDe(double x) noexcept {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

inline double DoubleDe(std::uint64_t bits) noexcept {
    double x = 0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}
