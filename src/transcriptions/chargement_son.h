#pragma once

#include "shared/contexte.h"

namespace pavelin {

// Loads the sound that stands in the listening window's player (Media): shows its path and the program's
// version in the window, starts playback, settles the sound's duration (the current interview's, else the
// player's, asking whether to try again while the player gives none), draws the listening histogram, cuts
// the sound into zoom blocks of about a minute, draws the minute ruler, and gives the overview Picture1 its
// content: the cached waveform picture beside the sound when one can be loaded, else for a WAV file the
// waveform of a sample pass (one sample per column and channel), for another file a ruler labelled with its
// extension, either kept as the cached picture. Ends by reading the current interview's extracts, with the
// window's default pointer.
void Charger_Son(Contexte& ctx);

}  // namespace pavelin
