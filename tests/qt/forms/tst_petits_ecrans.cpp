// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Les deux fenêtres sur l'écran où l'essai tourne (petits_ecrans.sh le lance sur des Xvfb de
// plusieurs tailles et échelles) : chaque contrôle s'y voit entier, au besoin en faisant défiler
// la fenêtre à la molette ou en y mettant le focus, aucun n'en chevauche un autre, et là où la
// table tient, elle est telle quelle au pixel.

#include "Fenetres.h"
#include "forms/DispositionAbout.h"
#include "forms/DispositionForm1.h"
#include "qt/forms/Form1.h"
#include "qt/runtime/TwipsEnPixels.h"

#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <memory>
#include <span>

namespace {

// Visible en entier à l'écran : dans la zone cliente de sa fenêtre, et celle-ci dans l'écran.
bool EnVue(const QWidget* controle) {
    const QWidget* fenetre = controle->window();
    const QRect global(controle->mapToGlobal(QPoint(0, 0)), controle->size());
    const QRect client(fenetre->mapToGlobal(QPoint(0, 0)), fenetre->size());
    return client.contains(global) && fenetre->screen()->geometry().contains(global);
}

// Comme une personne qui cherche un contrôle : le focus, s'il le prend ; sinon la molette, du
// haut de la fenêtre vers le bas, jusqu'à ce qu'il paraisse.
bool Atteindre(QWidget* fenetre, QWidget* controle) {
    const auto tourner = [fenetre](int cran) {
        const QPointF centre = QRectF(fenetre->rect()).center();
        QWheelEvent molette(centre, fenetre->mapToGlobal(centre), {}, {0, cran}, Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(fenetre, &molette);
    };
    for (int i = 0; i < 50; ++i)
        tourner(120);
    if (controle->focusPolicy() & Qt::TabFocus) {
        controle->setFocus();
        QApplication::processEvents();
        return EnVue(controle);
    }
    for (int i = 0; i < 200 && !EnVue(controle); ++i)
        tourner(-40);
    return EnVue(controle);
}

void Verifier(QWidget* fenetre, std::span<const Controle> lignes, Taille client) {
    fenetre->show();
    fenetre->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenetre));
    const QRect ecran = fenetre->screen()->availableGeometry();
    qInfo("écran de %d × %d pixels indépendants, fenêtre de %d × %d", ecran.width(), ecran.height(),
          fenetre->width(), fenetre->height());
    QVERIFY2(ecran.contains(fenetre->frameGeometry()), "la fenêtre sort de l'écran");

    QList<QWidget*> controles;
    for (const Controle& ligne : lignes) {
        auto* c = fenetre->findChild<QWidget*>(QString::fromUtf8(ligne.Nom));
        QVERIFY2(c && c->isVisible(), ligne.Nom.data());
        controles.append(c);
    }
    // Tous glissent ensemble : leurs places relatives sont celles d'un instant quelconque.
    for (qsizetype i = 0; i < controles.size(); ++i)
        for (qsizetype j = 0; j < i; ++j)
            QVERIFY2(!controles[i]->geometry().intersects(controles[j]->geometry()),
                     qPrintable(controles[i]->objectName() + QStringLiteral(" chevauche ") +
                                controles[j]->objectName()));

    const QSize table = EnPixels(client);
    if (table.width() <= ecran.width() && table.height() <= ecran.height()) {
        QCOMPARE(fenetre->size(), table);
        for (qsizetype i = 0; i < controles.size(); ++i)
            QCOMPARE(controles[i]->geometry(), EnPixels(lignes[std::size_t(i)].Cadre));
        return;
    }
    for (QWidget* c : controles) {
        // Un texte replié a toute la hauteur qu'il demande à sa largeur.
        if (const auto* etiquette = qobject_cast<QLabel*>(c); etiquette && etiquette->wordWrap())
            QVERIFY2(c->height() >= etiquette->heightForWidth(c->width()),
                     qPrintable(c->objectName() + QStringLiteral(" est rognée")));
        QVERIFY2(Atteindre(fenetre, c),
                 qPrintable(c->objectName() + QStringLiteral(" hors de vue")));
    }
}

} // namespace

class PetitsEcrans : public QObject {
    Q_OBJECT

private slots:
    void fenetre_data() {
        QTest::addColumn<bool>("principale");
        QTest::newRow("Form1") << true;
        QTest::newRow("A Propos") << false;
    }

    void fenetre() {
        QFETCH(bool, principale);
        if (principale) {
            const auto form1 = std::make_unique<Form1>();
            Verifier(form1.get(), DispositionForm1::Table.Controles,
                     DispositionForm1::Table.Client);
            return;
        }
        About* about = FenetreOuverte();
        QVERIFY(about);
        Verifier(about, DispositionAbout::Table.Controles, DispositionAbout::Table.Client);
        FermerLesAbout();
    }
};

QTEST_MAIN(PetitsEcrans)
#include "tst_petits_ecrans.moc"
