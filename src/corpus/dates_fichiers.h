#pragma once

#include "shared/contexte.h"

#include <QString>
#include <cstdint>

namespace pavelin {

// Stores the creation and last-write dates of an interview's sound file (local time, to the second) in
// its DateAj and DateMod. A file that cannot be opened, or a folder, gets a box naming the path, the
// dates left as they were.
void Lire_DatesFichier(Contexte& ctx, std::int16_t NumEnt, const QString& NomFich);

}  // namespace pavelin
