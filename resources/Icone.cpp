#include "resources/Icone.h"

QPixmap ImageProgramme() {
    return QPixmap(QStringLiteral(":/velquin/velquin.xpm"));
}

QIcon IconeProgramme() {
    return QIcon(ImageProgramme());
}
