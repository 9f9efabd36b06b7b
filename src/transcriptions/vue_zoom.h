#pragma once

#include "shared/contexte.h"

namespace pavelin {

// Draws the zoom block of the listening window that starts at ZoomDeb (ZoomFin set to the end of the first
// block when that is 0): the waveform of channel 0 in Pict_zoom from one sample per column read in the
// block's part of the data, the seconds ruler in Pict_tpsZ, then the current interview's extracts read
// again and drawn (Afficher_Extraits); the focus goes to TxtCtrl. Before a sound is loaded (no blocks), and
// for a sound that is not WAV, no waveform is drawn; without blocks no ruler either.
void Afficher_Zoom(Contexte& ctx);

}  // namespace pavelin
