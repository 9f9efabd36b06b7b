#pragma once

#include "shared/declarations.h"

class QIODevice;

namespace pavelin {

struct ChunksWav;

// Finds where the samples of an open WAV file begin and fills Tampon (its first 255 bytes), PosData and
// TailleDonnees: the data chunk that the walk of its chunks finds, else the first "data" tag in the first
// 255 bytes (a file with no chunk list to walk, or a broken one). False when neither finds it (PosData is
// then 4) or the file ends inside the size that follows the tag.
bool Localiser_Donnees(QIODevice& fichier, DonneesWav& donnees);
// The same from a walk already made of that file.
bool Localiser_Donnees(QIODevice& fichier, const ChunksWav& chunks, DonneesWav& donnees);

// 0-based offset of the first sample: PosData + 4 counted from 1.
inline qint64 DebutEchantillons(const DonneesWav& donnees) { return donnees.PosData + 3; }

}  // namespace pavelin
