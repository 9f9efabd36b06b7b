#pragma once

#include "data/lecture_attributs.h"
#include "shared/contexte.h"

namespace pavelin {

// Fills the data dictionary from the open corpus file: variable names from the "<|POS|" section
// ("number,name"), modality labels from the "<|DIC|" section ("variable,modality,label"). Numbers are
// read without regard to the locale and rounded half to even; a line lacking its commas, or whose numbers
// fall outside 0 to 99, is skipped. A missing section gets a box; a corpus file that cannot be read leaves
// the dictionary as it is. Whatever was read, the data table is then drawn from it (Afficher_Donnees, with
// `lus`).
void Lire_BaseDonnees(Contexte& ctx, const AttributsLus& lus = AttributsLus());

}  // namespace pavelin
