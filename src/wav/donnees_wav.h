#pragma once

#include "shared/declarations.h"

#include <algorithm>

class QIODevice;

namespace pavelin {

struct ChunksWav;

// Finds where the samples of an open WAV file begin and fills Tampon (its first 255 bytes), PosData,
// TailleDonnees and the samples' byte order: the data chunk that the walk of its chunks finds, else the first
// "data" tag in the first 255 bytes (a file with no chunk list to walk, or a broken one). False when neither
// finds it (PosData is then 4) or the file ends inside the size that follows the tag.
bool Localiser_Donnees(QIODevice& fichier, DonneesWav& donnees);
// The same from a walk already made of that file.
bool Localiser_Donnees(QIODevice& fichier, const ChunksWav& chunks, DonneesWav& donnees);

// 0-based offset of the first sample: PosData + 4 counted from 1.
inline qint64 DebutEchantillons(const DonneesWav& donnees) { return donnees.PosData + 3; }

// The bytes of samples a file of `tailleFichier` bytes holds: the data's size, fewer when the file ends
// sooner. What lies past them (the next chunk, or nothing) reads as zero.
inline qint64 OctetsEchantillons(const DonneesWav& donnees, qint64 tailleFichier)
{
    const qint64 presents = std::max<qint64>(0, tailleFichier - DebutEchantillons(donnees));
    return static_cast<qint64>(std::min<std::uint64_t>(donnees.TailleDonnees, static_cast<std::uint64_t>(presents)));
}

// Turns the 16-bit samples of a RIFX file into the little-endian order the readers decode.
void PetitBoutiste16(char* octets, qint64 taille);

}  // namespace pavelin
