#pragma once

#include "shared/contexte.h"

#include <cstdint>

namespace pavelin {

// Reads the "<|ATTR|" section of an interview's transcription ("variable,value") into its Valeurs: the
// value as written (not rounded), numbers read without regard to the locale. Lines lacking the comma, or
// whose variable number does not round to 1..99, are skipped; variables the section does not list keep
// their values. A missing or unreadable transcription, or one without the section, changes nothing.
void Lire_Attributs(Contexte& ctx, std::int16_t NumEnt);

}  // namespace pavelin
