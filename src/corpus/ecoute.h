#pragma once

#include "shared/contexte.h"
#include "shared/fichiers.h"

#include <cstdint>

namespace pavelin {

// Sets the interview's PrcLect to the share of its listening file's slices listened to at least once,
// taken over as many slices as NbTranchesEcoute gives for its Duree (0 when that count is not positive).
// A missing or unreadable listening file changes nothing; a file read clears the listening window's
// histogram (PictLect of FrmEcoute). A caller going through many interviews passes one `index` for all
// (see LireFichierTrouve).
void Calculer_PrcLect(Contexte& ctx, std::int16_t NumEnt, IndexDossiers* index = nullptr);

}  // namespace pavelin
