#include "shared/sections.h"

namespace pavelin {

std::optional<Section> TrouverSection(const QList<QStringView>& lignes, const Balise& balise, qsizetype depuis)
{
    qsizetype i = depuis;
    while (i < lignes.size() && !lignes[i].contains(balise.ouverture))
        ++i;
    if (i >= lignes.size())
        return std::nullopt;
    Section section{i, i + 1};
    while (section.fermeture < lignes.size() && !lignes[section.fermeture].contains(balise.fermeture))
        ++section.fermeture;
    return section;
}

QList<QStringView> LignesDeSection(const QList<QStringView>& lignes, const Section& section)
{
    QList<QStringView> contenu;
    for (qsizetype i = section.ouverture + 1; i < section.fermeture; ++i) {
        if (!lignes[i].isEmpty())
            contenu.append(lignes[i]);
    }
    return contenu;
}

}  // namespace pavelin
