#include "corpus/dates_fichiers.h"

#include "platform/dates_fichier.h"
#include "platform/dialogues.h"
#include "shared/chemins.h"

namespace pavelin {

void Lire_DatesFichier(Contexte& ctx, std::int16_t NumEnt, const QString& NomFich, const QTimeZone& fuseau,
                       IndexDossiers* index)
{
    if (NumEnt < 0)
        return;
    const std::optional<DatesFichier> dates = LireFichierTrouve(
        CheminLocal(NomFich), [&](const QString& chemin) { return LireDatesFichier(chemin, fuseau); }, index,
        FichiersCaches::Lus);
    if (!dates) {
        ctx.dialogues.MsgBox(QStringLiteral("Impossible ouvrir le fichier : ") + NomFich, Dialogues::Exclamation,
                             TitreProgramme);
        return;
    }
    Entretien& entretien = ctx.corpus.Entretiens.Modifier(NumEnt);
    entretien.DateAj = dates->creation;
    entretien.DateMod = dates->modification;
}

}  // namespace pavelin
