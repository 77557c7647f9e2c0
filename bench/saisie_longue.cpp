// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Une Form1 dont Montant tient LongueurMaxSaisie caractères, le curseur dedans : le temps
// processeur de la fenêtre au repos, puis le temps d'une frappe jusqu'à la fenêtre repeinte.
//   saisie_longue [SECONDES]   (5 par défaut ; sous un serveur X, Xvfb par exemple)
#include "forms/Saisie.h"
#include "qt/forms/Form1.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

double Processeur() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// La boucle d'événements seule, comme au repos devant la fenêtre.
void Attendre(int ms) {
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec();
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const int secondes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    Form1 fenetre;
    fenetre.show();
    fenetre.activateWindow();
    // Le curseur ne clignote que dans la fenêtre active.
    if (!QTest::qWaitForWindowActive(&fenetre))
        return 1;
    auto* montant = fenetre.findChild<QLineEdit*>(QStringLiteral("Montant"));
    montant->setFocus();
    QGuiApplication::clipboard()->setText(QString(qsizetype(LongueurMaxSaisie) - 1, u'1'));
    QTest::keyClick(montant, Qt::Key_V, Qt::ControlModifier);
    Attendre(500);

    const double avant = Processeur();
    Attendre(secondes * 1000);
    const double repos = (Processeur() - avant) / secondes * 100;

    // Une touche de plus, puis l'effacement : la zone reste au bord de la limite.
    std::vector<double> frappes;
    for (int i = 0; i < 40; ++i) {
        QElapsedTimer horloge;
        horloge.start();
        QTest::keyClick(montant, i % 2 ? Qt::Key_Backspace : Qt::Key_5);
        QApplication::processEvents();
        montant->repaint();
        frappes.push_back(double(horloge.nsecsElapsed()) / 1e6);
    }
    std::sort(frappes.begin(), frappes.end());
    std::printf(
        "Montant à %lld caractères (curseur dedans) : %.2f %% d'un cœur au repos sur %d s ; "
        "une frappe %.2f ms (médiane de %zu), %.2f ms au pire\n",
        static_cast<long long>(montant->text().size()), repos, secondes,
        frappes[frappes.size() / 2], frappes.size(), frappes.back());
    return 0;
}
