#pragma once

#include <QPixmap>

// The About picture, 140 x 149: the two faces of a banknote, drawn by dessiner_billet.py.
QPixmap ImageBillet();
