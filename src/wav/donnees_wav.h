#pragma once

#include "shared/declarations.h"

class QIODevice;

namespace pavelin {

// Looks for the first "data" tag in the first 255 bytes of an open WAV file (read from its start), else
// for the chunk "data" among the file's chunks, and fills Tampon, PosData and TailleDonnees. False when
// neither finds it (PosData is then 4) or the file ends inside the size that follows the tag.
bool Localiser_Donnees(QIODevice& fichier, DonneesWav& donnees);

// 0-based offset of the first sample: PosData + 4 counted from 1.
inline qint64 DebutEchantillons(const DonneesWav& donnees) { return donnees.PosData + 3; }

}  // namespace pavelin
