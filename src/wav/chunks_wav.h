#pragma once

#include <QtGlobal>
#include <cstdint>
#include <optional>

class QIODevice;

namespace pavelin {

// One chunk of a WAV file: where its tag stands and the size of its body as the file declares it.
struct ChunkWav {
    qint64 position = 0;
    std::uint64_t taille = 0;  // the data chunk of an RF64 file: the 64-bit size of its "ds64" chunk

    qint64 Corps() const { return position + 8; }
};

// What the walk of a WAV file's chunks found.
struct ChunksWav {
    bool wave = false;            // the file starts with "RIFF", "RF64" or "RIFX", then "WAVE" at offset 8
    bool grosBoutiste = false;    // "RIFX": sizes, fields and samples are big-endian
    std::optional<ChunkWav> fmt;  // the first "fmt " chunk
    std::optional<ChunkWav> data; // the first "data" chunk
};

// Walks the chunks of an open WAV file from offset 12 (tag, 32-bit size, body padded to an even length),
// skipping every chunk but "fmt ", "data" and, in an RF64 file, "ds64", until both are found. A reading of
// the list holds together while its tags are printable and its bodies end inside the file. After an
// odd-sized body some writers leave the pad byte out: both readings are followed, the padded one first, and
// the first that finds both chunks is taken; when none does, the first that found the most. Nothing is read
// past the file's end, and a list of chunks too long for any recording ends the walk. A file that is not
// RIFF/RF64/RIFX "WAVE" is not walked.
ChunksWav ParcourirChunks(QIODevice& fichier);

// Reads exactly `taille` bytes at `position`; false when the file does not hold them.
bool LireA(QIODevice& fichier, qint64 position, char* octets, qint64 taille);

// A 32-bit size or field in the file's byte order.
quint32 Entier32(const char* octets, bool grosBoutiste);

}  // namespace pavelin
