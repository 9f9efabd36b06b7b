#pragma once

#include "shared/contexte.h"

#include <cstdint>

namespace pavelin {

// Marks interview NumEnt as the current one in the main window's interview panel: its file name becomes
// opaque (every other row's transparent) and goes to the back, and the eight pieces of ImgSurlig frame its
// picture, each corner reaching 80 twips into it, the edges behind the other controls and the time-scale
// lines behind the edges. A number without a row only clears the previous highlight.
void Surligner_Entretien(Contexte& ctx, std::int16_t NumEnt);

}  // namespace pavelin
