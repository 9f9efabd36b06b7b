#pragma once

#include "shared/contexte.h"

#include <cstdint>

namespace pavelin {

class AttributsLus;

// Brings interviews Debut to Fin up to date from their files: the sound file's dates, then from the
// transcription its duration, observations, extracts (start, end, theme), extract count and the share of
// the sound covered by extracts. An interview whose transcription is missing or unreadable gets a box and
// keeps the values read before. With `lus`, each transcription's attribute section is kept there for the
// data table of the same opening, which then need not read the file again.
void Lire_Retranscriptions(Contexte& ctx, std::int16_t Debut, std::int16_t Fin, AttributsLus* lus = nullptr);

}  // namespace pavelin
