#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace pavelin::test {

// A WAV file's bytes, built field by field for tests.
struct FabriqueWav {
    std::uint16_t format = 1;             // 0xFFFE: the extensible form, naming `sousFormat` in 40 bytes
    std::uint16_t sousFormat = 1;         // the extensible form's sub-format: 1 PCM, 3 floating point
    std::int16_t canaux = 2;
    std::int16_t bits = 16;
    std::int32_t frequence = 44100;
    std::int32_t tailleFmt = 16;          // from 18 on: the extension's size, then its fields or zero bytes
    QByteArray chunksAvantFmt;            // whole chunks placed before "fmt " (after "ds64" in RF64)
    QByteArray chunkAvantData;            // whole chunks (tag, size, body) placed before "data"
    bool rf64 = false;                    // "RF64": the sizes in a "ds64" chunk, their 32-bit fields all ones
    bool rifx = false;                    // "RIFX": sizes, fields and samples big-endian
    std::int64_t tailleDataAnnoncee = -1; // -1: the real size of the samples
    QByteArray echantillons;              // little-endian, as a RIFF file holds them
    QByteArray chunksApresData;           // whole chunks after the samples (and their pad byte)

    // Little-endian 16-bit samples, channels interleaved.
    FabriqueWav& Echantillons16(const std::vector<std::int16_t>& valeurs);
    // The format chunk's body.
    QByteArray Format() const;
    // The samples as the file holds them (each one's bytes reversed in a RIFX file).
    QByteArray OctetsEchantillons() const;
    QByteArray Octets() const;
};

// A RIFF chunk: its tag, its 32-bit size and its body, with a pad byte after a body of odd size.
QByteArray Chunk(const char* tag, const QByteArray& corps);

// A Broadcast WAV "bext" chunk (602 bytes) of that description.
QByteArray ChunkBext(const char* description);

// One way recorders and editors lay a WAV file out.
struct DispositionWav {
    std::string nom;
    FabriqueWav wav;
    FabriqueWav canonique;  // the canonical file of the same format and samples
};

inline void PrintTo(const DispositionWav& d, std::ostream* os) { *os << d.nom; }

// The same 16-bit samples, mono and stereo, in every layout met in recordings: canonical; format chunks of
// 18 and 40 bytes; metadata chunks before the format or the data chunk (odd-sized ones, some written without
// their pad byte, some holding the word "data"); data past byte 255; a chunk after data ending in half a
// frame; the extensible form; RF64; RIFX.
std::vector<DispositionWav> DispositionsWav();

}  // namespace pavelin::test
