#include "corpus/ecoute.h"

#include "host/modele_hote.h"
#include "shared/fichier_ecoute.h"

#include <algorithm>

namespace pavelin {

std::optional<QByteArray> LireEcoutes(const EtatCorpus& corpus, std::int16_t NumEnt, float Duree, IndexDossiers* index)
{
    const std::int32_t nbTranches = NbTranchesEcoute(Duree);
    return LireFichierTrouve(
        NomCompagnonEntretien(corpus, NumEnt, u"Lct"),
        [nbTranches](const QString& chemin) { return LireFichierEcoute(chemin, nbTranches); }, index);
}

void Calculer_PrcLect(Contexte& ctx, std::int16_t NumEnt, const std::optional<QByteArray>& ecoutes)
{
    // A file that cannot be read changes nothing, as a missing one.
    if (!ecoutes)
        return;
    // The listening window's histogram is out of date once the share is read again.
    ctx.hote.Fenetre(QStringLiteral("FrmEcoute")).Controle(QStringLiteral("PictLect")).Cls();
    Entretien& entretien = ctx.corpus.Entretiens.Modifier(NumEnt);
    const std::int32_t nbTranches = NbTranchesEcoute(entretien.Duree);
    const auto ecoutees = std::count_if(ecoutes->cbegin(), ecoutes->cend(), [](char n) { return n != 0; });
    entretien.PrcLect = nbTranches > 0 ? static_cast<float>(static_cast<double>(ecoutees) / nbTranches) : 0.0f;
}

void Calculer_PrcLect(Contexte& ctx, std::int16_t NumEnt, IndexDossiers* index)
{
    if (NumEnt >= 0)
        Calculer_PrcLect(ctx, NumEnt, LireEcoutes(ctx.corpus, NumEnt, ctx.corpus.Entretiens[NumEnt].Duree, index));
}

}  // namespace pavelin
