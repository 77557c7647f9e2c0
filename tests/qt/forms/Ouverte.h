// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "qt/forms/Form1.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Une Form1 montrée et active, ses contrôles trouvés par leur nom comme un testeur les désignerait.
struct Ouverte {
    Form1 fenetre;
    QLineEdit* Pret = Trouver<QLineEdit>("Pret");
    QLineEdit* Montant = Trouver<QLineEdit>("Montant");
    QLineEdit* Duree = Trouver<QLineEdit>("Duree");
    QComboBox* Multi = Trouver<QComboBox>("Multi");
    QPushButton* Command1 = Trouver<QPushButton>("Command1");
    QLineEdit* Emprunt = Trouver<QLineEdit>("Emprunt");
    QLineEdit* Cout = Trouver<QLineEdit>("Cout");
    QPushButton* Command2 = Trouver<QPushButton>("Command2");

    Ouverte() {
        fenetre.show();
        fenetre.activateWindow();
        if (!QTest::qWaitForWindowActive(&fenetre))
            qFatal("la fenêtre ne devient pas active");
    }

    template <class T> T* Trouver(const char* nom) {
        auto* controle = fenetre.findChild<T*>(QString::fromLatin1(nom));
        if (!controle)
            qFatal("pas de contrôle %s", nom);
        return controle;
    }

    // Touche par touche, lettres accentuées comprises (QTest::keyClicks ne connaît que l'ASCII).
    static void Frapper(QWidget* zone, const QString& texte) {
        for (QChar c : texte)
            QTest::sendKeyEvent(QTest::Click, zone, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }

    void Taper(QWidget* zone, const QString& texte) {
        zone->setFocus();
        Frapper(zone, texte);
    }

    // Les trois zones tapées dans l'ordre de la fenêtre.
    void Saisir(const QString& taux, const QString& mensualite, const QString& duree) {
        Taper(Pret, taux);
        Taper(Montant, mensualite);
        Taper(Duree, duree);
    }

    void PremiereLigne() {
        Saisir(QStringLiteral("5"), QStringLiteral("1000"), QStringLiteral("20"));
        QTest::mouseClick(Command1, Qt::LeftButton);
    }

    // Un choix dans la liste à la souris : l'ouvrir, cliquer l'élément.
    void ChoisirALaSouris(int indice) {
        Multi->showPopup();
        auto* vue = Multi->view();
        if (!QTest::qWaitForWindowExposed(vue->window()))
            qFatal("la liste ne s'ouvre pas");
        const QPoint centre = vue->visualRect(vue->model()->index(indice, 0)).center();
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, centre);
    }
};
