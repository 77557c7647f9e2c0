#pragma once

#include <QIcon>
#include <QPixmap>

// The program icon, 32 x 32 in 16 colours: a tilted green banknote among coins.
QPixmap ImageProgramme();
QIcon IconeProgramme();
