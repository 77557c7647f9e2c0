// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/OptionsQt.h"

#include <array>

namespace {

using V = OptionTransmise::Valeur;

// clang-format off
constexpr std::array Options{
    OptionTransmise{"platform", V::Suivante},        OptionTransmise{"platformpluginpath", V::Suivante},
    OptionTransmise{"platformtheme", V::Suivante},   OptionTransmise{"plugin", V::Suivante},
    OptionTransmise{"qwindowgeometry", V::Suivante}, OptionTransmise{"geometry", V::Suivante},
    OptionTransmise{"qwindowtitle", V::Suivante},    OptionTransmise{"title", V::Suivante},
    OptionTransmise{"qwindowicon", V::Suivante},     OptionTransmise{"icon", V::Suivante},
    OptionTransmise{"session", V::Suivante},         OptionTransmise{"style", V::Suivante},
    OptionTransmise{"stylesheet", V::Suivante},      OptionTransmise{"display", V::Suivante},
    OptionTransmise{"name", V::Suivante},            OptionTransmise{"visual", V::Suivante},
    OptionTransmise{"reverse", V::Aucune},           OptionTransmise{"testability", V::Aucune},
    OptionTransmise{"widgetcount", V::Aucune},       OptionTransmise{"nograb", V::Aucune},
    OptionTransmise{"dograb", V::Aucune},
    OptionTransmise{"style", V::Egal},               OptionTransmise{"stylesheet", V::Egal},
    OptionTransmise{"qmljsdebugger", V::Egal},
};
// clang-format on

} // namespace

std::span<const OptionTransmise> OptionsQt() {
    return Options;
}

const std::string_view AideOptionsQt =
    "Options standard de Qt, transmises à Qt, avec un tiret ou deux (-platform, --platform) :\n"
    "  -platform NOM               Plateforme d'affichage (xcb, wayland, offscreen…).\n"
    "  -style NOM                  Style des contrôles (Fusion…).\n"
    "  -reverse                    Disposition de droite à gauche.\n"
    "  -qwindowgeometry GÉOMÉTRIE  Taille et position de la fenêtre (700x319+0+0).\n"
    "  -display ÉCRAN              Écran X11 à utiliser (:0…).\n"
    "et les autres options que Qt documente.\n";
