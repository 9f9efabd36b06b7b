#pragma once

#include "shared/contexte.h"

namespace pavelin {

// Draws the current extract table on the listening window. First the whole-file time line under the
// overview, on Picture1's scale: for extract k, LblXtr(k), ShpXtr(k) and ShpXtrInt(k) span the extract in
// its theme's colour, the bar showing the theme code as its tooltip. An extract whose place cannot be drawn
// (a time that is no number, no end, an end before the start) keeps its elements, hidden, so that the
// indices stay those of the extracts; with no usable sound duration every bar is hidden. Then the bubbles of
// the extracts that reach into the zoom (AfficherBullesZoom).
void Afficher_Extraits(Contexte& ctx);

}  // namespace pavelin
