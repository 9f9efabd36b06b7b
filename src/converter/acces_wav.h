#pragma once

#include "shared/contexte.h"

#include <QString>
#include <optional>

namespace pavelin {

// The name test of the WAV readers: the last three characters are "WAV" in any case (no dot needed).
bool NomWav(const QString& NomFich);

// Reads the 44-byte header of a WAV file, found as the corpus files are (exact name first, else the one name
// that matches without regard to case; '\' separates folders). On a missing file, a name not ending in "WAV" (any case),
// a file shorter than 44 bytes or a read failure: shows the reader's box and gives the all-zero record.
EnteteWav Lire_EnteteWav(Contexte& ctx, const QString& NomFich);
// The same, telling a failure (after its box) apart from a file whose header really is all zero.
std::optional<EnteteWav> Lire_EnteteWav_Verifie(Contexte& ctx, const QString& NomFich);

// The record as its 44 bytes on disk, and back (little-endian fields at fixed offsets).
QByteArray OctetsEntete(const EnteteWav& entete);
EnteteWav EnteteDepuisOctets(const char* octets);

}  // namespace pavelin
