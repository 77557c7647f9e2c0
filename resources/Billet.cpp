#include "resources/Billet.h"

QPixmap ImageBillet() {
    return QPixmap(QStringLiteral(":/velquin/billet.png"));
}
