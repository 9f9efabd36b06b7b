#pragma once

#include "shared/contexte.h"

namespace pavelin {

// Fits FrmData's scroll bar to the table: the overflow (bottom of the last cell placed less the viewport's
// height) goes to Debord. A table that fits brings PictBase back to the viewport and hides the bar; one
// that overflows makes PictBase as tall as the table, keeps the overflow in LblScroll(0)'s Tag, sizes the
// thumb to the share seen and shows the bar. An overflow of exactly 0 changes nothing.
void Ajuster_Defilement_Data(Contexte& ctx);

}  // namespace pavelin
