// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Demande à une fenêtre X de se fermer comme le ferait un gestionnaire de fenêtres, par
// WM_DELETE_WINDOW : sous un serveur X nu, rien d'autre ne ferme une fenêtre poliment.
#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage : fermer_fenetre IDENTIFIANT\n");
        return 2;
    }
    Display* ecran = XOpenDisplay(nullptr);
    if (!ecran) {
        std::fprintf(stderr, "fermer_fenetre : pas de serveur X\n");
        return 1;
    }
    const Window fenetre = std::strtoul(argv[1], nullptr, 0);
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = fenetre;
    message.xclient.message_type = XInternAtom(ecran, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = long(XInternAtom(ecran, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    const bool envoye = XSendEvent(ecran, fenetre, False, NoEventMask, &message) != 0;
    XCloseDisplay(ecran);
    return envoye ? 0 : 1;
}
