#include "forms/ListeUnites.h"

#include "forms/Controle.h"

#include <QComboBox>
#include <QLineEdit>

QComboBox* ListeUnites(QWidget* fenetre, const Controle& ligne) {
    auto* liste = new QComboBox(fenetre);
    Placer(liste, ligne);
    liste->setEditable(true);
    liste->setInsertPolicy(QComboBox::NoInsert);
    liste->setCompleter(nullptr);
    return liste;
}
