// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Disposition.h"

#include <QComboBox>
#include <QItemSelection>
#include <QPersistentModelIndex>

class QWidget;

// Une liste de classe à elle : sous Linux, Qt lit l'élément courant d'une QComboBox comme son nom ;
// celle-ci est annoncée par son nom accessible, son élément courant restant sa valeur.
// Refermée, sa liste n'a plus d'élément courant : Qt dirait sinon aux lecteurs d'écran que
// l'élément caché a toujours le focus. Son cadre de focus se voit sous tout thème, comme celui
// des zones. L'action « Toggle » qu'un lecteur d'écran offre sur un élément choisit celui-ci,
// comme un clic. Un collage sans texte ne change pas son champ.
class ListeDesUnites : public QComboBox {
    Q_OBJECT
public:
    explicit ListeDesUnites(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;

private:
    void NoterSelection(const QItemSelection& choisis);
    void NoterCourant(const QModelIndex& courant);
    void Attendre();
    void Oublier();
    void ChoisirLeBascule();

    QPersistentModelIndex bascule_;
    // L'élément devenu courant dans le geste en cours, et si la sélection notée l'a suivi.
    QPersistentModelIndex courantDuGeste_;
    bool parLaListe_ = false;
    bool enAttente_ = false;
};

// Une liste modifiable où seul un choix dans la liste choisit : rien de tapé dans le champ ne
// devient un élément ni n'en sélectionne un, quelle que soit la touche qui finit la frappe. Son
// champ porte le nom accessible de la ligne, comme la liste.
QComboBox* ListeUnites(QWidget* fenetre, const Controle& ligne);
