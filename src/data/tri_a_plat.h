#pragma once

#include "shared/contexte.h"

namespace pavelin {

// Counts, for every named variable, the interviews having each modality (VarEff), and draws the flat count
// table of FrmTAP from scratch: one column per variable headed by its name, one row per labelled modality
// and a last "Non renseigné" row when some interviews have no value (0) or an unstated one (99); each row's
// bar is its label's width scaled by its share of the interviews, its count printed right of the column.
// Every interview counts, switched off or not; a value that designates no modality counts as stated but
// shows in no row.
void Afficher_TriAPlat(Contexte& ctx);

}  // namespace pavelin
