#pragma once

#include "shared/contexte.h"

#include <QString>

namespace pavelin {

// The list of recently opened corpora, "Projets.ini" in the per-user settings folder; empty when the
// system gives no such folder.
QString CheminProjetsRecents();

// Puts the corpus being opened (NomCorpus) at the top of the recent list; the other entries follow in
// their order, empty lines and other copies of that exact path left out. A list that cannot be read or
// written stays as it was, with a line on standard error: it never stops an opening. A path holding a
// line break is refused with a box, the list unchanged.
void Actualiser_ProjetsRecents(Contexte& ctx);

}  // namespace pavelin
