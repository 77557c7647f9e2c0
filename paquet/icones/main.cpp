// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

// velquin_icones IMAGE [IMAGE...] [--png TAILLE FICHIER] [--svg FICHIER]...
// Chaque PNG vient de l'image de sa taille (ou d'un agrandissement entier) ; le SVG, de la
// première image. L'icône Windows a son propre écrivain, velquin_ico.
#include "paquet/icones/Icones.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <cstdio>

namespace {

int Echouer(const QString& message) {
    std::fprintf(stderr, "velquin_icones : %s\n", message.toUtf8().constData());
    return 1;
}

bool Ecrire(const QString& chemin, const QByteArray& octets) {
    QFile fichier(chemin);
    // A short write counts as a failure, as does a file that cannot be opened. Existing content is
    // replaced.
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size();
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.isEmpty())
        return Echouer(QStringLiteral("image manquante"));

    QList<QImage> dessins;
    // Images come first: everything up to the first argument starting with "--" is loaded, and one
    // unreadable image stops the program before any output is written.
    while (!arguments.isEmpty() && !arguments.first().startsWith(QLatin1String("--"))) {
        const QString chemin = arguments.takeFirst();
        dessins << QImage(chemin);
        if (dessins.last().isNull())
            return Echouer(QStringLiteral("image illisible : ") + chemin);
    }
    // Reached when the command line begins with an option, a case the earlier test for no
    // arguments does not catch.
    if (dessins.isEmpty())
        return Echouer(QStringLiteral("image manquante"));
    // The list is not changed after this point, so the reference stays valid.
    const QImage& image = dessins.first();

    // Options run in the order given, and the first failure ends the program; files already
    // written by earlier options stay in place.
    while (!arguments.isEmpty()) {
        const QString option = arguments.takeFirst();
        // With fewer than two arguments left, --png falls through to the error at the end, so
        // takeFirst is not called on an empty list.
        if (option == QLatin1String("--png") && arguments.size() >= 2) {
            bool lu = false;
            const int taille = arguments.takeFirst().toInt(&lu);
            const QString chemin = arguments.takeFirst();
            // The path is taken before the size is judged so that the message can name it. Sizes
            // below 1 are refused along with text that is not a number.
            if (!lu || taille < 1)
                return Echouer(QStringLiteral("taille illisible pour ") + chemin);
            const QImage png = ImageALaTaille(dessins, taille);
            if (png.isNull())
                return Echouer(QStringLiteral("aucun dessin de %1 x %1, ni d'une taille qui la "
                                              "divise, pour ")
                                   .arg(taille) +
                               chemin);
            if (!png.save(chemin, "PNG"))
                return Echouer(QStringLiteral("impossible d'écrire ") + chemin);
        } else if (option == QLatin1String("--svg") && !arguments.isEmpty()) {
            const QString chemin = arguments.takeFirst();
            if (!Ecrire(chemin, DessinerEnSvg(image).toUtf8()))
                return Echouer(QStringLiteral("impossible d'écrire ") + chemin);
        } else {
            return Echouer(QStringLiteral("option inconnue ou incomplète : ") + option);
        }
    }
    return 0;
}
