#include "shared/retranscription.h"

#include <algorithm>

namespace pavelin {

namespace {

// Where "::" first stands at or after `depuis`, -1 when nowhere. Searching for one character is several
// times quicker than for two, and every transcription is searched whole.
qsizetype PositionMarqueur(QStringView ligne, qsizetype depuis)
{
    for (qsizetype p = ligne.indexOf(u':', depuis); p >= 0 && p + 1 < ligne.size(); p = ligne.indexOf(u':', p + 1)) {
        if (ligne[p + 1] == u':')
            return p;
    }
    return -1;
}

// Cuts a marker line whose first "::" stands at p1.
Marqueur Decouper(QStringView ligne, qsizetype p1)
{
    const qsizetype p2 = PositionMarqueur(ligne, p1 + 1);
    if (p2 < 0)
        return Marqueur{};
    return Marqueur{ligne.sliced(p1 + 2, std::max<qsizetype>(0, p2 - p1 - 2)), ligne.sliced(p2 + 2).left(3)};
}

}  // namespace

std::optional<Marqueur> DecouperMarqueur(QStringView ligne)
{
    const qsizetype p1 = PositionMarqueur(ligne, 0);
    if (p1 < 0)
        return std::nullopt;
    return Decouper(ligne, p1);
}

std::optional<MarqueurTrouve> MarqueurSuivant(QStringView texte, qsizetype depuis)
{
    // "::" holds no line end: the first one from `depuis` on is the first marker line's, and the first
    // "::" of that line.
    const qsizetype p = PositionMarqueur(texte, depuis);
    if (p < 0)
        return std::nullopt;
    const qsizetype debut = DebutDeLigne(texte, p, depuis);
    const qsizetype fin = FinDeLigne(texte, p);
    return MarqueurTrouve{Decouper(texte.sliced(debut, fin - debut), p - debut), LigneSuivante(texte, fin)};
}

std::optional<QString> LireRetranscription(const EtatCorpus& corpus, std::size_t i, IndexDossiers* index,
                                           const Tampon& tampon)
{
    return LireFichierTrouve(
        NomCompagnonEntretien(corpus, i, u"Rtr"),
        [&tampon](const QString& chemin) { return LireFichierTexte(chemin, tampon); }, index);
}

}  // namespace pavelin
