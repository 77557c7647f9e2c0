#!/bin/sh

# SPDX-FileCopyrightText: 2026 L'équipe Velquin
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Refait VelquinSans.ttf : Liberation Sans Regular (fonts-liberation2) réduite aux caractères
# que les fenêtres montrent ou qu'on tape dans un nombre (latin de base et Latin-1, blancs fins,
# apostrophe, points de suspension, moins, euro). Une police réduite est une version modifiée :
# la licence SIL OFL 1.1 lui interdit le nom réservé « Liberation », d'où « Velquin Sans ».
#   sh resources/police/faire_police.sh
set -eu
cd "$(dirname "$0")"
source=/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
pyftsubset "$source" --output-file=VelquinSans.ttf \
    --unicodes='U+0020-007E,U+00A0-00FF,U+2009,U+2019,U+2026,U+202F,U+2212,U+20AC' \
    --layout-features='kern' --no-hinting --desubroutinize --name-IDs='*' --name-languages='*'
/usr/bin/python3 - <<'FIN'
from fontTools.ttLib import TTFont
police = TTFont("VelquinSans.ttf", recalcTimestamp=False)
noms = police["name"]
for enregistrement in list(noms.names):
    texte = enregistrement.toUnicode()
    if enregistrement.nameID in (1, 16):
        enregistrement.string = "Velquin Sans"
    elif enregistrement.nameID == 4:
        enregistrement.string = "Velquin Sans"
    elif enregistrement.nameID == 6:
        enregistrement.string = "VelquinSans-Regular"
    elif enregistrement.nameID == 3:
        enregistrement.string = "Velquin Sans Regular"
    elif "Liberation" in texte and enregistrement.nameID not in (0, 7, 13, 14):
        enregistrement.string = texte.replace("Liberation Sans", "Velquin Sans")
# Sans date de modification : le fichier est le même d'une fois à l'autre.
police["head"].modified = police["head"].created
police.save("VelquinSans.ttf", reorderTables=True)
FIN
