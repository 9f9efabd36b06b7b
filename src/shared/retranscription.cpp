#include "shared/retranscription.h"

#include "shared/fichiers.h"

#include <algorithm>

namespace pavelin {

std::optional<Marqueur> DecouperMarqueur(QStringView ligne)
{
    const qsizetype p1 = ligne.indexOf(u"::");
    if (p1 < 0)
        return std::nullopt;
    const qsizetype p2 = ligne.indexOf(u"::", p1 + 1);
    if (p2 < 0)
        return Marqueur{};
    return Marqueur{ligne.sliced(p1 + 2, std::max<qsizetype>(0, p2 - p1 - 2)), ligne.sliced(p2 + 2).left(3)};
}

std::optional<TexteLu> LireRetranscription(const EtatCorpus& corpus, std::size_t i)
{
    const QString chemin = CompagnonEntretien(corpus, i, u"Rtr");
    if (chemin.isEmpty())
        return std::nullopt;
    return LireFichierTexte(chemin);
}

}  // namespace pavelin
