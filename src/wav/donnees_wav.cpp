#include "wav/donnees_wav.h"

#include <QIODevice>
#include <QtEndian>
#include <cstring>
#include <limits>
#include <optional>

namespace pavelin {

namespace {

constexpr qint64 TailleTampon = 255;
constexpr qint64 DebutChunks = 12;  // after "RIFF", its size and "WAVE"
// No recording holds this many chunks before its data; a file made of empty chunks ends the walk here
// instead of being read 8 bytes at a time.
constexpr int ChunksParcourusMax = 10000;
// PosData, a 32-bit position, must hold the tag's position plus 5.
constexpr qint64 DernierTagPossible = std::numeric_limits<std::int32_t>::max() - 5;

// The offset of the tag of the chunk "data", walking the file's chunks from offset 12: a chunk is its
// tag, its 32-bit size and its body, padded to an even length. A chunk whose header reaches past the end of
// the file ends the walk: nothing is found.
std::optional<qint64> ParcourirChunks(QIODevice& fichier)
{
    const qint64 fin = fichier.size();
    qint64 position = DebutChunks;
    for (int n = 0; n < ChunksParcourusMax && position + 8 <= fin && position <= DernierTagPossible; ++n) {
        char entete[8];
        if (!fichier.seek(position) || fichier.read(entete, 8) != 8)
            return std::nullopt;
        if (std::memcmp(entete, "data", 4) == 0)
            return position;
        const quint32 taille = qFromLittleEndian<quint32>(entete + 4);
        position += 8 + qint64{taille} + (taille & 1);
    }
    return std::nullopt;
}

}  // namespace

bool Localiser_Donnees(QIODevice& fichier, DonneesWav& donnees)
{
    // A file shorter than 255 bytes is searched in what it has.
    if (!fichier.seek(0))
        return false;
    donnees.Tampon = fichier.read(TailleTampon);
    const qsizetype p = donnees.Tampon.indexOf("data");  // 0-based; exact bytes, first occurrence wins
    // Recorders and editors write metadata chunks (LIST, bext, iXML, JUNK) that can push the data chunk past
    // the 255 bytes: it is then looked for chunk by chunk.
    const std::optional<qint64> tag = p >= 0 ? std::optional<qint64>(p) : ParcourirChunks(fichier);
    donnees.PosData = static_cast<std::int32_t>(tag.value_or(-1) + 1) + 4;
    donnees.TailleDonnees = 0;
    if (!tag)
        return false;
    // The size field may reach past the 255 bytes: it is read from the file itself.
    char taille[4];
    if (!fichier.seek(*tag + 4) || fichier.read(taille, 4) != 4)
        return false;
    donnees.TailleDonnees = qFromLittleEndian<quint32>(taille);
    return true;
}

}  // namespace pavelin
