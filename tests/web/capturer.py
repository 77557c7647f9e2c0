#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""La capture du README : la page à 96 ppp, le premier exemple tapé et calculé, A Propos
ouverte à côté ; seules les deux fenêtres sont gardées. Avec une largeur, la page entière sur
un téléphone de cette largeur, les deux fenêtres empilées l'une sous l'autre.

  capturer.py velquin.html sortie.png [largeur]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from essai_page import Page  # noqa: E402
from pilote import Chromium  # noqa: E402


def main():
    page, sortie = sys.argv[1:3]
    telephone = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    with Chromium(1400, 1000) as c:
        p = Page(c, "file://" + os.path.abspath(page), None)
        if telephone:
            c.vue(telephone, 800, mobile=True, echelle=1)
        p.ouvrir()
        p.exemple()
        p.calculer()
        p.cliquer("Form1_Command2")
        # Le focus rendu à la fenêtre principale, comme après un clic sur elle.
        p.js("document.activeElement.blur()")
        c.cliquer(1, 999)
        if telephone:
            h = p.js("document.documentElement.scrollHeight")
            c.vue(telephone, h, mobile=True, echelle=1)
            with open(sortie, "wb") as f:
                f.write(c.capture((0, 0, telephone, h)))
            print("%s : %dx%d" % (sortie, telephone, h))
            return
        x, y, l, h = p.js("(function(){var f=document.querySelectorAll('.fenetre'),"
                          "a=f[0].getBoundingClientRect(),b=f[1].getBoundingClientRect();"
                          "return [a.x-8, a.y-8, b.right-a.x+16,"
                          "Math.max(a.bottom,b.bottom)-a.y+16];})()")
        with open(sortie, "wb") as f:
            f.write(c.capture((x, y, l, h)))
    print("%s : %dx%d" % (sortie, l, h))


main()
