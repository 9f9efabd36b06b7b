/*
 * Reads the creation and modification dates of an interview's sound file and stores them on the
 * interview, in two steps that can run apart: LireDatesFichierTrouve finds and reads the file,
 * then Appliquer_DatesFichier writes the dates or shows a box. Lire_DatesFichier chains the two.
 */
#include "corpus/dates_fichiers.h"

#include "platform/dates_fichier.h"
#include "platform/dialogues.h"
#include "shared/chemins.h"

namespace pavelin {

std::optional<DatesFichier> LireDatesFichierTrouve(const QString& NomFich, const QTimeZone& fuseau,
                                                   IndexDossiers* index)
{
    // The name goes through CheminLocal first, and the reading is passed to LireFichierTrouve as a
    // callback along with the index and FichiersCaches::Lus.
    return LireFichierTrouve(
        CheminLocal(NomFich), [&](const QString& chemin) { return LireDatesFichier(chemin, fuseau); }, index,
        FichiersCaches::Lus);
}

bool Appliquer_DatesFichier(Contexte& ctx, std::int16_t NumEnt, const QString& NomFich,
                            const std::optional<DatesFichier>& dates)
{
    // Without dates the interview is not touched, so the earlier dates remain.
    if (!dates) {
        ctx.dialogues.MsgBox(QStringLiteral("Impossible ouvrir le fichier : ") + NomFich, Dialogues::Exclamation,
                             TitreProgramme);
        return false;
    }
    Entretien& entretien = ctx.corpus.Entretiens.Modifier(NumEnt);
    entretien.DateAj = dates->creation;
    entretien.DateMod = dates->modification;
    return true;
}

void Lire_DatesFichier(Contexte& ctx, std::int16_t NumEnt, const QString& NomFich, const QTimeZone& fuseau,
                       IndexDossiers* index)
{
    // A negative interview number reads no file and shows no box.
    if (NumEnt >= 0)
        Appliquer_DatesFichier(ctx, NumEnt, NomFich, LireDatesFichierTrouve(NomFich, fuseau, index));
}

}  // namespace pavelin
