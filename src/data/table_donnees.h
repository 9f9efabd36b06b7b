#pragma once

#include "data/lecture_attributs.h"
#include "shared/contexte.h"

namespace pavelin {

// Rebuilds the data table of FrmData from scratch: every interview's attributes are read again (EntCours
// steps through them and stays on the last), the first column (row number, sound file) with its stripes
// and frames is drawn on PictBase, then one column per named variable: a header in its box and one cell
// per interview holding its modality's label; a separator left of every variable slot, named or not.
// Ends by fitting the panel's scroll bar. A value that designates no modality leaves its cell blank.
void Afficher_Donnees(Contexte& ctx);
// The same, the attributes of a transcription the opening has just read taken from `lus` (AttributsLus::Lire).
void Afficher_Donnees(Contexte& ctx, const AttributsLus& lus);

}  // namespace pavelin
