#pragma once

#include "shared/contexte.h"

namespace pavelin {

// Lays out the themes as rows of the three theme legends: the main window's (Frm_thm), the theme window's
// (FrmCadreThms) and the theme list's (FrmListeThm), replacing every row of an earlier call. A row is the
// theme's name on its colour, a colour block and a picture (the list adds a second colour mark, a cross and
// a three-dots icon); rows share the legend's height, at most 495 twips each. The list's rows lie one row
// higher: the first theme sits above the top of the list.
void Afficher_Thematiques(Contexte& ctx);

}  // namespace pavelin
