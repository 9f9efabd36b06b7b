#pragma once

#include "shared/contexte.h"

#include <cstdint>

namespace pavelin {

// Completes the interview panel of the main window once its rows are built: the counters of themes shown
// and interviews switched on, the main legend's colour blocks (grey for a hidden theme), and for
// interviews Debut to Fin the on/off switch and one bar per extract over the interview's picture, spanning
// the extract's time in its theme's colour. A call covering as many interviews as the corpus has (the
// opening's) first removes every bar; any other hides the earlier bars of the interviews it draws. An
// interview without a positive duration gets a box and no bar; an extract without an end, ending before
// its start or whose times are not numbers, gets none.
void Afficher_XtrEntretiens(Contexte& ctx, std::int16_t Debut, std::int16_t Fin);

}  // namespace pavelin
