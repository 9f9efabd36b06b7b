#pragma once

#include "shared/contexte.h"
#include "shared/fichiers.h"

#include <cstdint>
#include <optional>

namespace pavelin {

// Reads the "<|ATTR|" section of an interview's transcription ("variable,value") into its Valeurs: the
// value as written (not rounded), numbers read without regard to the locale. Lines lacking the comma, or
// whose variable number does not round to 1..99, are skipped; variables the section does not list keep
// their values. A missing or unreadable transcription, or one without the section, changes nothing. A
// caller going through many interviews passes one `index` for all (see LireFichierTrouve).
void Lire_Attributs(Contexte& ctx, std::int16_t NumEnt, IndexDossiers* index = nullptr);

// The modality an interview's value designates: the value rounded half to even; nothing when that is
// not a place of the dictionary (0 to 99) or the value is no finite number.
std::optional<int> ModaliteDeValeur(float valeur);

}  // namespace pavelin
