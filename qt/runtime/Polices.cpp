// SPDX-FileCopyrightText: 2026 L'équipe Velquin
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/runtime/Polices.h"

#include "qt/runtime/Texte.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <array>

namespace {

// Les faces dont chaque caractère a la chasse et les hauteurs d'Arial : les textes tiennent dans
// les boîtes des tables. Nimbus Sans et DejaVu Sans ne les ont pas.
constexpr std::array<std::string_view, 3> MesuresArial{Arial, "Liberation Sans", "Arimo"};

bool AMesuresArial(std::string_view famille) {
    return std::find(MesuresArial.begin(), MesuresArial.end(), famille) != MesuresArial.end();
}

// Une famille réellement installée, et non ce que fontconfig donnerait à sa place : la liste
// des familles, lue une fois, sans substitution par famille demandée.
bool Installee(std::string_view famille) {
    static const QStringList familles = QFontDatabase::families();
    const QString nom = Texte(famille);
    return std::any_of(familles.begin(), familles.end(), [&nom](const QString& f) {
        // « Famille [Fonderie] » quand deux fonderies ont le même nom.
        return f.compare(nom, Qt::CaseInsensitive) == 0 ||
               f.startsWith(nom + QStringLiteral(" ["), Qt::CaseInsensitive);
    });
}

QString ChargerPoliceEmportee() {
    static const QString famille = [] {
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(":/velquin/police/VelquinSans.ttf"));
        const QStringList familles = QFontDatabase::applicationFontFamilies(id);
        return familles.isEmpty() ? Texte(PoliceEmportee) : familles.first();
    }();
    return famille;
}

QString Famille(std::string_view famille) {
    static QHash<QString, QString> trouvees;
    const QString nom = Texte(famille);
    if (const auto trouvee = trouvees.constFind(nom); trouvee != trouvees.cend())
        return *trouvee;
    const std::string_view choisie = ChoisirFamille(famille, Installee);
    QString resultat = choisie == PoliceEmportee ? ChargerPoliceEmportee() : Texte(choisie);
    trouvees.insert(nom, resultat);
    return resultat;
}

} // namespace

std::string_view ChoisirFamille(std::string_view famille,
                                const std::function<bool(std::string_view)>& presente) {
    // La règle de la table d'abord ; elle rend la famille elle-même quand rien ne se trouve.
    if (const std::string_view choisie = FamilleChoisie(famille, presente); presente(choisie))
        return choisie;
    // Rien de la table sur la machine : fontconfig mettrait à la place une face aux autres
    // mesures, et les textes déborderaient de leurs boîtes.
    const std::string_view remplacante = Remplacante(famille);
    if (remplacante.empty() || (!AMesuresArial(remplacante) && !AMesuresArial(famille)))
        return remplacante.empty() ? famille : remplacante;
    for (std::string_view autre : MesuresArial)
        if (presente(autre))
            return autre;
    return PoliceEmportee;
}

QFont CreerPolice(const Police& police) {
    QFont fonte(Famille(police.Famille), police.Points);
    fonte.setWeight(QFont::Normal);
    return fonte;
}
