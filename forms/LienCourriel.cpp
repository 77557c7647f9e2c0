// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/LienCourriel.h"

#include <QByteArray>

QUrl LienCourriel(std::string_view adresse) {
    const QByteArray octets(adresse.data(), qsizetype(adresse.size()));
    const qsizetype arobase = octets.lastIndexOf('@');
    const QByteArray chemin = arobase < 0 ? octets.toPercentEncoding()
                                          : octets.left(arobase).toPercentEncoding() + '@' +
                                                octets.mid(arobase + 1).toPercentEncoding();
    QUrl lien;
    lien.setScheme(QStringLiteral("mailto"));
    lien.setPath(QString::fromLatin1(chemin), QUrl::StrictMode);
    return lien;
}
