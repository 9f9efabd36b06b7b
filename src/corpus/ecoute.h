#pragma once

#include "shared/contexte.h"
#include "shared/fichiers.h"

#include <QByteArray>
#include <cstdint>
#include <optional>

namespace pavelin {

// Sets the interview's PrcLect to the share of its listening file's slices listened to at least once,
// taken over as many slices as NbTranchesEcoute gives for its Duree (0 when that count is not positive).
// A missing or unreadable listening file changes nothing; a file read clears the listening window's
// histogram (PictLect of FrmEcoute). A caller going through many interviews passes one `index` for all
// (see LireFichierTrouve).
void Calculer_PrcLect(Contexte& ctx, std::int16_t NumEnt, IndexDossiers* index = nullptr);

// Its two steps, for a reader that reads many files ahead: the listening file as it reads it for an
// interview of duration Duree (nothing when missing or unreadable; it touches nothing of the corpus), then
// what it does with that file.
std::optional<QByteArray> LireEcoutes(const EtatCorpus& corpus, std::int16_t NumEnt, float Duree, IndexDossiers* index);
void Calculer_PrcLect(Contexte& ctx, std::int16_t NumEnt, const std::optional<QByteArray>& ecoutes);

}  // namespace pavelin
