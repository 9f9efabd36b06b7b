#pragma once

#include "shared/contexte.h"

#include <QString>

namespace pavelin {

// Draws the whole sound's waveform on Picture1 of the listening window, when the player's sound is a WAV
// file: a black segment from each column's point in PointsOnde to the next one, channel 0 then channel 1
// (joined to it) over the same LargeurOnde columns. Then keeps the picture as the sound's cached picture
// (GarderImageCache).
void Tracer_Onde(Contexte& ctx);

// The cached waveform picture beside a sound: its path less the last three characters, followed by "Bmp";
// empty when the name is too short to have one.
QString NomImageCache(const QString& son);

// Unless the player's sound already has a cached picture (which is never rewritten): Picture1's drawing
// becomes its picture and is saved as the cached picture. A picture that cannot be saved is not reported;
// the next load draws it again.
void GarderImageCache(Contexte& ctx);

}  // namespace pavelin
