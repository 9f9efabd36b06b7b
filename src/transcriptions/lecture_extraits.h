#pragma once

#include "shared/contexte.h"

namespace pavelin {

// Reads the extracts of the current interview's transcription into the current extract table: start,
// end and theme from the marker lines, and each extract's text (the lines after its opening marker up to
// the next one, marker lines left out, each followed by a CR, runs of empty lines folded). Element 0's
// text gathers the lines before the first extract. Without a current interview a box says so; without a
// readable transcription the table is left empty (indices 0 to 9,999). The listening window shows the
// hourglass meanwhile, and the arrow afterwards.
void Lire_Extraits(Contexte& ctx);

}  // namespace pavelin
