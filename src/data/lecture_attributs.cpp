#include "data/lecture_attributs.h"

#include "shared/nombres.h"
#include "shared/retranscription.h"
#include "shared/sections.h"

namespace pavelin {

void Lire_Attributs(Contexte& ctx, std::int16_t NumEnt, IndexDossiers* index)
{
    if (NumEnt < 0)
        return;
    const std::optional<QString> fichier = LireRetranscription(ctx.corpus, NumEnt, QString(), index);
    if (!fichier)
        return;
    const std::optional<Section> section = TrouverSection(*fichier, BaliseAttributs);
    if (!section)
        return;
    Entretien& entretien = ctx.corpus.Entretiens.Modifier(NumEnt);
    for (const QStringView ligne : LignesDeSection(*fichier, *section)) {
        const qsizetype p = ligne.indexOf(u',');
        if (p < 0)
            continue;
        if (const std::optional<int> variable = NumeroEnTete(ligne.left(p), 1, 99))
            entretien.Valeurs[*variable] = EnFlottant(NombreEnTete(ligne.sliced(p + 1)));
    }
}

std::optional<int> ModaliteDeValeur(float valeur)
{
    const double m = ArrondiPair(valeur);
    if (!(m >= 0 && m <= 99))  // NaN too
        return std::nullopt;
    return static_cast<int>(m);
}

}  // namespace pavelin
