#pragma once

#include "shared/contexte.h"

#include <cstdint>

namespace pavelin {

class AttributsLus;

// Builds the rows of interviews Debut to Fin in the main window's interview panel (number, file name,
// cached waveform picture, frame, on/off switch, play button), row i of interview i at HauteurEnt twips
// from the one before. It first reads every interview's summary again, and with EchelleTps on draws the
// time scale and sizes each picture by the interview's share of the longest duration; then it sizes the
// panel, highlights EntCours and fits the scroll bar. Rows Debut to Fin standing from an earlier call are
// rebuilt; the opening builds 1 to NbEntretiens on an empty panel, an import appends the new last row. No
// interview: nothing changes. With `lus`, the summaries keep the attributes they find (Lire_Retranscriptions).
void Afficher_Entretiens(Contexte& ctx, std::int16_t Debut, std::int16_t Fin, AttributsLus* lus = nullptr);

}  // namespace pavelin
