// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Le plancher de la mesure du démarrage : une fenêtre Qt Widgets nue, aux mêmes contrôles
// aux mêmes places que celle de Velquin, sans rien de nous derrière.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget fenetre;
    fenetre.setWindowTitle(QStringLiteral("Plancher"));
    fenetre.resize(700, 319);

    const QRect etiquettes[] = {{16, 8, 665, 73},   {16, 104, 209, 17}, {16, 144, 209, 17},
                                {16, 176, 153, 17}, {24, 256, 241, 17}, {96, 288, 169, 25}};
    for (const QRect& cadre : etiquettes)
        (new QLabel(QStringLiteral("Étiquette"), &fenetre))->setGeometry(cadre);
    const QRect zones[] = {{240, 96, 65, 26},
                           {240, 136, 153, 26},
                           {240, 168, 73, 26},
                           {272, 248, 193, 26},
                           {272, 280, 193, 26}};
    for (const QRect& cadre : zones)
        (new QLineEdit(&fenetre))->setGeometry(cadre);
    auto* liste = new QComboBox(&fenetre);
    liste->setEditable(true);
    liste->addItems({QStringLiteral("Un"), QStringLiteral("Deux")});
    liste->setGeometry(328, 168, 113, 26);
    (new QPushButton(QStringLiteral("Bouton"), &fenetre))->setGeometry(24, 208, 633, 25);
    (new QPushButton(QStringLiteral("Autre"), &fenetre))->setGeometry(536, 264, 137, 33);

    fenetre.show();
    return QApplication::exec();
}
