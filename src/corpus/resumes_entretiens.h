#pragma once

#include "shared/contexte.h"

#include <cstdint>
#include <functional>

namespace pavelin {

class AttributsLus;
class TamponsDeTexte;

// Brings interviews Debut to Fin up to date from their files: the sound file's dates, then from the
// transcription its duration, observations, extracts (start, end, theme), extract count and the share of
// the sound covered by extracts. An interview whose transcription is missing or unreadable gets a box and
// keeps the values read before. With `lus`, each transcription's attribute section is kept there for the
// data table of the same opening, which then need not read the file again.
//
// With `jointes`, other files of the interviews are read on the same threads as their transcriptions.
// The transcriptions are read ahead on all cores, their texts held at once within the limit of `textes`
// (storage of the default limit when none is given). A failure of a reading is thrown as it was raised, where
// reading one interview after the other would have met it.
struct LecturesJointes;
void Lire_Retranscriptions(Contexte& ctx, std::int16_t Debut, std::int16_t Fin, AttributsLus* lus = nullptr,
                           LecturesJointes* jointes = nullptr, TamponsDeTexte* textes = nullptr);

// Files that the caller reads after the summaries, read with them instead: `lire(i, Duree)` is called, on
// any thread, once interview i's transcription is read and summed up (Duree the duration it gives), and
// touches only what is interview i's own. A box means that what follows it must be read after it: once one
// is shown, `boite` is set and nothing more is read.
struct LecturesJointes {
    std::function<void(int i, float Duree)> lire;
    bool boite = false;
};

}  // namespace pavelin
