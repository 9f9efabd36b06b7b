#pragma once

#include "platform/dates_fichier.h"
#include "shared/contexte.h"
#include "shared/fichiers.h"

#include <QString>
#include <QTimeZone>
#include <cstdint>

namespace pavelin {

// Stores the creation and last-write dates of an interview's sound file (local time, to the second) in
// its DateAj and DateMod; a hidden sound (its name begins with a dot) is read like any other. A file
// that cannot be opened, or a folder, gets a box naming the path, the dates left as they were. `fuseau`
// is the local time zone (see LireDatesFichier); `index` as for LireFichierTrouve.
void Lire_DatesFichier(Contexte& ctx, std::int16_t NumEnt, const QString& NomFich,
                       const QTimeZone& fuseau = QTimeZone::systemTimeZone(), IndexDossiers* index = nullptr);

// Its two steps, for a reader that reads many files ahead: the dates of the file NomFich (nothing when it
// cannot be opened), then what Lire_DatesFichier does with them; false after the box.
std::optional<DatesFichier> LireDatesFichierTrouve(const QString& NomFich, const QTimeZone& fuseau,
                                                   IndexDossiers* index);
bool Appliquer_DatesFichier(Contexte& ctx, std::int16_t NumEnt, const QString& NomFich,
                            const std::optional<DatesFichier>& dates);

}  // namespace pavelin
