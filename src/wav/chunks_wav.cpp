#include "wav/chunks_wav.h"

#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <limits>

namespace pavelin {

namespace {

constexpr qint64 DebutChunks = 12;  // after "RIFF", its size and "WAVE"
// No recording holds this many chunks before its data; a file made of empty chunks ends the walk here
// instead of being read 8 bytes at a time.
constexpr int ChunksParcourusMax = 10000;
// PosData, a 32-bit position, must hold the data tag's position plus 5.
constexpr qint64 DernierTagPossible = std::numeric_limits<std::int32_t>::max() - 5;
// The data size of an RF64 file is in its "ds64" chunk (after the 64-bit RIFF size); the 32-bit field
// holds this instead.
constexpr quint32 TailleDansDs64 = 0xFFFFFFFF;

bool EstTag(const char* octets, const char* tag) { return std::memcmp(octets, tag, 4) == 0; }

// Four printable ASCII characters, as every chunk tag is.
bool TagLisible(const char* octets)
{
    return std::all_of(octets, octets + 4, [](char c) { return c >= 0x20 && c <= 0x7e; });
}

// Where the chunk after a body ending at `finCorps` stands. After an odd-sized body, a pad byte comes first;
// some writers leave it out, which shows as a tag one byte early (the sought tags, or a readable one where
// the padded place holds none).
qint64 ChunkSuivant(QIODevice& fichier, qint64 finCorps, bool impair)
{
    if (!impair)
        return finCorps;
    char octets[5];
    if (!LireA(fichier, finCorps, octets, 5))
        return finCorps + 1;
    const bool sansBourrage = EstTag(octets, "data") || EstTag(octets, "fmt ") ||
                              (TagLisible(octets) && !TagLisible(octets + 1));
    return sansBourrage ? finCorps : finCorps + 1;
}

}  // namespace

bool LireA(QIODevice& fichier, qint64 position, char* octets, qint64 taille)
{
    return fichier.seek(position) && fichier.read(octets, taille) == taille;
}

ChunksWav ParcourirChunks(QIODevice& fichier)
{
    ChunksWav chunks;
    char debut[DebutChunks];
    if (!LireA(fichier, 0, debut, DebutChunks))
        return chunks;
    const bool rf64 = EstTag(debut, "RF64");
    chunks.wave = (rf64 || EstTag(debut, "RIFF")) && EstTag(debut + 8, "WAVE");
    if (!chunks.wave)
        return chunks;

    const qint64 fin = fichier.size();
    std::optional<std::uint64_t> tailleDs64;
    qint64 position = DebutChunks;
    for (int n = 0; n < ChunksParcourusMax && position + 8 <= fin && position <= DernierTagPossible; ++n) {
        char entete[8];
        if (!LireA(fichier, position, entete, 8))
            break;
        ChunkWav chunk{position, qFromLittleEndian<quint32>(entete + 4)};
        char taille64[8];
        if (rf64 && EstTag(entete, "ds64") && chunk.taille >= 16 && LireA(fichier, chunk.Corps() + 8, taille64, 8))
            tailleDs64 = qFromLittleEndian<quint64>(taille64);
        if (EstTag(entete, "data") && !chunks.data) {
            if (chunk.taille == TailleDansDs64 && tailleDs64)
                chunk.taille = *tailleDs64;
            chunks.data = chunk;
        } else if (EstTag(entete, "fmt ") && !chunks.fmt) {
            chunks.fmt = chunk;
        }
        if (chunks.fmt && chunks.data)
            break;
        if (chunk.taille > static_cast<std::uint64_t>(fin - chunk.Corps()))
            break;
        position = ChunkSuivant(fichier, chunk.Corps() + static_cast<qint64>(chunk.taille), chunk.taille % 2 != 0);
    }
    return chunks;
}

}  // namespace pavelin
