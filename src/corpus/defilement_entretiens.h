#pragma once

#include "shared/contexte.h"

namespace pavelin {

// Fits the main window's interview panel to its rows: Debord becomes how far the last row's picture reaches
// below the viewport Frm_fond_entretiens. Rows that fit put the container back at the top and hide the
// scroll bar; rows that overflow show it, make the container as tall as the rows, keep the overflow in
// LblScroll's Tag and give the thumb the viewport's share of the viewport's height. The scroll position is
// left to the window. An overflow of exactly 0 changes nothing.
void Ajuster_Defilement(Contexte& ctx);

}  // namespace pavelin
