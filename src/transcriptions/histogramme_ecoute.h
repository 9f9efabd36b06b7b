#pragma once

#include "shared/contexte.h"

#include <cstdint>

namespace pavelin {

// Draws on PictLect of the listening window how often each 10-second slice of interview NumEnt's sound
// (DureeSon seconds long) was listened to, from its listening file: a slice heard c times gets c dark boxes
// 45 high, 90 apart from the top, over its own span of the box's width (the sound's whole slices, at least
// one, share that width). Adds to what PictLect shows; without a readable listening file nothing is drawn.
void Dessiner_Lectures(Contexte& ctx, std::int16_t NumEnt);

}  // namespace pavelin
